// The forms of the event bus that scripts can use, each under a name of its own.

#include "core/events/messenger.h"
#include "engine/scene/conversions.h"
#include "engine/script/script_domain.h"

namespace starpath {
namespace {

// Gives scripts one form of the bus. Each argument list makes a separate Messenger type, and a
// script can name only a registered class, so each form needs an instance of its own. It has no
// state and passes everything to the bus.
template <class... Args>
struct ScriptMessenger {
  using Bus = Messenger<Args...>;

  static void Describe(Class<ScriptMessenger>& c) {
    c.Operation("AddListener", &AddListener).Operation("RemoveListener", &RemoveListener);
    // The default stands in for the mode when a script leaves it out.
    c.Operation("Broadcast", &Bus::Broadcast, {ToValue(MessengerInternal::DEFAULT_MODE)});
    if constexpr (sizeof...(Args) == 0) c.Operation("RemoveAllListener", &Bus::RemoveAllListener);
  }

  static void AddListener(const std::string& eventType, const Value& listener) {
    const auto [domain, name] = ScriptDomain::Identify(listener);
    // The domain and name identify the listener, not the converted function, because two
    // std::function objects cannot be compared. RemoveListener finds it again by the same pair.
    Bus::AddListener(eventType, domain.Get(), name, FromValue<typename Bus::Function>(listener));
  }

  static void RemoveListener(const std::string& eventType, const Value& listener) {
    const auto [domain, name] = ScriptDomain::Identify(listener);
    Bus::RemoveListener(eventType, domain.Get(), name);
  }
};

using Text = std::string;

// The names follow the order of the arguments. A script hears LoadAssemblyFail, which is broadcast
// with two strings, through TextTextMessenger and not through TextMessenger.
[[maybe_unused]] const bool kRegistered[] = {
    Register<ScriptMessenger<>>("Messenger"),
    Register<ScriptMessenger<bool>>("FlagMessenger"),
    Register<ScriptMessenger<int>>("IntMessenger"),
    Register<ScriptMessenger<float>>("FloatMessenger"),
    Register<ScriptMessenger<Text>>("TextMessenger"),
    Register<ScriptMessenger<ObjectRef>>("ObjectMessenger"),
    Register<ScriptMessenger<std::map<Text, Text>>>("MapMessenger"),
    Register<ScriptMessenger<ObjectRef, ObjectRef>>("ObjectObjectMessenger"),
    Register<ScriptMessenger<Text, ObjectRef>>("TextObjectMessenger"),
    Register<ScriptMessenger<Text, Text>>("TextTextMessenger"),
    Register<ScriptMessenger<Text, Text, Text>>("TextTextTextMessenger"),
};

}  // namespace
}  // namespace starpath
