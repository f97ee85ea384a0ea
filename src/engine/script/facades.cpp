// Those parts of the engine that are no classes, described for the scripts.

#include "engine/base/random.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace starpath::facades {

struct Input {
  static void Describe(Class<Input>& c) {
    using namespace starpath::Input;
    c.Property("pressed", &Pressed).Property("held", &Held).Property("released", &Released);
    c.Property("position", &Position).Property("wheel", &Wheel);
    // Scripts get the number of touches as an int, not the touches themselves.
    c.Property("touchCount", [] { return static_cast<int>(Touches().size()); });
    c.Operation("HitAt", &Pointer::HitAt);
  }
};
STARPATH_REGISTER(Input);

struct Screen {
  static void Describe(Class<Screen>& c) {
    // Inside this struct a plain `Screen` would mean the struct itself, hence the full names. The
    // same goes for the facades below.
    c.Property("size", &starpath::Screen::Size).Operation("KeepAwake", &starpath::Screen::KeepAwake);
  }
};
STARPATH_REGISTER(Screen);

struct Time {
  static void Describe(Class<Time>& c) {
    c.Property("step", [] { return starpath::Time::kStep; });
    c.Property("seconds", &starpath::Time::Seconds).Property("frame", &starpath::Time::Frame);
    // Whole seconds since the Unix epoch, which scripts receive as a Lua integer.
    c.Property("date",
               [] { return static_cast<int64_t>(std::chrono::system_clock::to_time_t(Calendar::Now())); });
  }
};
STARPATH_REGISTER(Time);

struct Random {
  static void Describe(Class<Random>& c) {
    c.Operation("Int", &starpath::Random::Int).Operation("Float", &starpath::Random::Float);
  }
};
STARPATH_REGISTER(Random);

struct Scene {
  static void Describe(Class<Scene>& c) {
    // The list holds the default for the last parameter: without a parent, the copy goes to the
    // world.
    c.Property("name", &Scenes::ActiveName).Operation("Duplicate", &Duplicate, {Value()});
    // Instantiate is overloaded, so a lambda picks the form that takes a loaded template. The `+`
    // makes it a plain function pointer, from which the parameter types can be deduced.
    c.Operation(
        "Instantiate",
        +[](const TemplatePtr& source, const ObjectRef& parent) { return Instantiate(source, parent); },
        {Value()});
  }
};
STARPATH_REGISTER(Scene);

struct Tween {
  static void Describe(Class<Tween>& c) {
    c.Operation("Stop", &starpath::Tween::Stop).Operation("ShakeAngles", &starpath::Tween::ShakeAngles);
    c.Operation("ShakeScale", &starpath::Tween::ShakeScale);
    // Scripts can set only the time; the other options keep their defaults.
    c.Operation(
        "ColorTo", +[](const ObjectRef& object, Color color, float time) {
          starpath::Tween::ColorTo(object, color, {.time = time});
        });
  }
};
STARPATH_REGISTER(Tween);

// The request belongs to a component, and ends with it.
struct WebRequest {
  using Done = std::function<void(bool succeeded, int status, Bytes body)>;

  // Both requests run as a routine started on `owner`, so a script has to name a component. Post
  // differs from Get only in passing a body.
  static void Describe(Class<WebRequest>& c) {
    c.Operation(
        "Get", +[](Ref<Component> owner, std::string url, Done done) { owner->Start(Fetch({url}, done)); });
    c.Operation(
        "Post", +[](Ref<Component> owner, std::string url, Bytes form, Done done) {
          owner->Start(Fetch({url, form}, done));
        });
    c.Operation("Escape", &Http::Escape);
  }

  // The parameters are taken by value because a coroutine outlives its call: references would
  // point to arguments that are gone by the time it resumes.
  static Routine Fetch(HttpRequest request, Done done) {
    constexpr float kTimeout = 30;
    request.timeout = kTimeout;
    // Lives in the coroutine's frame, and so lasts through the wait.
    const HttpTransfer transfer(std::move(request));
    co_await transfer;
    // Runs after failures too, so the callback has to look at its first argument.
    done(transfer.Response().Succeeded(), transfer.Response().status, transfer.Response().body);
  }
};
STARPATH_REGISTER(WebRequest);

}  // namespace starpath::facades
