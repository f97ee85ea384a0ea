#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/ref.h"

namespace starpath {

enum class MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

// The one table behind all forms of Messenger. Main thread only.
struct MessengerInternal {
  struct ListenerException : std::logic_error {
    using logic_error::logic_error;
  };
  struct BroadcastException : std::logic_error {
    using logic_error::logic_error;
  };

  // Two are the same when they are the same operation on the same target.
  struct Listener {
    std::type_index signature;
    Ref<Referable> target;
    std::string operation;  // Bytes that tell one operation from another.
    std::any function;      // A std::function of the signature.
  };

  static constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;
  static inline std::map<std::string, std::vector<Listener>> eventTable;

  static void AddListener(const std::string& eventType, Listener listener);
  static void RemoveListener(const std::string& eventType, const Listener& listener);
  static void RemoveAllListener();
  static void RemoveAllWriteListener();

  static void OnListenerAdding(const std::string& eventType, const Listener& listenerBeingAdded);
  static bool OnListenerRemoving(const std::string& eventType, const Listener& listenerBeingRemoved);
  static void OnListenerRemoved(const std::string& eventType);
  static bool OnBroadcasting(const std::string& eventType, MessengerMode mode);
  static std::vector<Listener> GetInvocationList(const std::string& eventType, std::type_index signature);
  static BroadcastException CreateBroadcastSignatureException(const std::string& eventType);
};

// The event bus, for components that hold no reference to each other:
//
//   Messenger<std::string>::AddListener(MsgConst::ResetClick, this, &LevelBox::OnResetClick);
//   Messenger<std::string>::Broadcast(MsgConst::ResetClick, name);
//
// All listeners of one name, and its broadcasts, must agree on Args. A broadcast calls those that were
// listening when it began, at once and in the order in which they were added. A listener whose target is
// gone is passed over.
template <class... Args>
class Messenger {
 public:
  using Function = std::function<void(Args...)>;

  template <class Target, class Method>
  static void AddListener(const std::string& eventType, Target* target, Method method) {
    AddListener(eventType, target, BytesOf(method), std::bind_front(method, target));
  }
  template <class Method>
  static void RemoveListener(const std::string& eventType, Referable* target, Method method) {
    RemoveListener(eventType, target, BytesOf(method));
  }

  // For a listener that is no member function: `operation` is the name to remove it by.
  static void AddListener(const std::string& eventType, Referable* target, std::string operation,
                          Function function) {
    MessengerInternal::AddListener(eventType,
                                   {typeid(Signature), target, std::move(operation), std::move(function)});
  }
  static void RemoveListener(const std::string& eventType, Referable* target, std::string operation) {
    MessengerInternal::RemoveListener(eventType, {typeid(Signature), target, std::move(operation), {}});
  }

  static void Broadcast(const std::string& eventType, Args... args,
                        MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
    if (!MessengerInternal::OnBroadcasting(eventType, mode)) return;
    for (const auto& listener : MessengerInternal::GetInvocationList(eventType, typeid(Signature))) {
      if (listener.target) std::any_cast<const Function&>(listener.function)(args...);
    }
  }

  // Drops every name that does not begin with "Main_".
  static void RemoveAllListener() { MessengerInternal::RemoveAllListener(); }
  // Also spares those that begin with "WriteFinishWrite".
  static void RemoveAllWriteListener() { MessengerInternal::RemoveAllWriteListener(); }

 private:
  using Signature = void(Args...);
  static_assert(sizeof...(Args) <= 3);

  template <class Method>
  static std::string BytesOf(Method method) {
    static_assert(std::is_member_function_pointer_v<Method>);
    return {reinterpret_cast<const char*>(&method), sizeof method};
  }
};

}  // namespace starpath
