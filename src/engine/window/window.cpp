/*
 * Opens an SDL window with an OpenGL ES 3 context and passes what happens to it on to Input,
 * Screen and the caller. The window keeps SDL, the window itself and the context together, so that
 * they are taken down in the right order. TakeEvents first brings text entry up to date, then
 * empties the event queue: window events become notices and the rest becomes input. SDL counts in
 * points from the top left, the engine in pixels from the bottom left, and the conversion happens
 * here.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <map>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace starpath {
namespace {

using Action = Input::PointerChange::Action;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

struct Video {
  explicit Video(bool offscreen) {
    // The override outranks the default priority of the driver list set below, so that list has no
    // effect for an offscreen window.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL falls back to drawing where nobody can see it.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    // Otherwise a finger would arrive twice, once as a touch and once as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise hold the screen saver off from the start; TakeEvents does so when Screen
    // asks for it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Long compositions then come whole, as SDL_TEXTEDITING_EXT, instead of being cut to the small
    // buffer of the plain event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

glm::ivec2 SizeFor(const WindowOptions& options) {
  constexpr float kMostOfDesktop = 0.95f;
  SDL_Rect desktop;
  if (!options.shrinkToFit || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return options.size;
  // The share of the wanted size that fits in each direction. A window of 1900x950 on a desktop of
  // 1000x1000 gets 0.5 and 1, and the smaller makes it 950x475. The 1 in the minimum keeps a small
  // window from growing.
  const Vec2 room = Vec2(desktop.w, desktop.h) * kMostOfDesktop / Vec2(options.size);
  return Vec2(options.size) * std::min({1.0f, room.x, room.y});
}

void PostKey(const SDL_Keysym& key) {
  using enum Input::Key;
  static const std::map<SDL_Keycode, Input::Key> keys = {
      {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},  {SDLK_LEFT, Left},
      {SDLK_RIGHT, Right},         {SDLK_HOME, Home},      {SDLK_END, End},
      {SDLK_RETURN, Enter},        {SDLK_KP_ENTER, Enter}, {SDLK_TAB, Tab},
      {SDLK_ESCAPE, Escape}};
  // Keys outside the table are ignored here; typed characters arrive as text events.
  if (const auto found = keys.find(key.sym); found != keys.end()) Input::Post(found->second);
}

void PostFinger(const SDL_TouchFingerEvent& finger, Action action) {
  // A touch pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives fingers as fractions of the window, so they need no pixelsPerPoint. On a screen of
  // 1000x800, (0.5, 0.25) becomes (500, 600).
  Input::Post(Input::PointerChange{finger.fingerId, action, Vec2(finger.x, 1 - finger.y) * Screen::Size()});
}

}  // namespace

struct Window::Native {
  // Members are destroyed in reverse order: the context goes before its window, and SDL's video
  // part shuts down last.
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
  float pixelsPerPoint = 1;  // More on a dense display.
  std::optional<Rect> textEntryArea;

  explicit Native(bool offscreen) : video(offscreen) {}

  void Measure() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    Screen::SetSize(pixels);
    // A window 720 points high with 1440 pixels gives 2. The lower limit of 1 avoids dividing by
    // zero.
    pixelsPerPoint = Screen::Size().y / std::max(points.y, 1);
  }

  void PostMouse(int x, int y, Action action, int64_t button = Input::kMouse) const {
    // At 2 pixels a point and a height of 1440, the mouse at (100, 50) becomes (200, 1340).
    const Vec2 position(x * pixelsPerPoint, Screen::Size().y - y * pixelsPerPoint);
    Input::Post(Input::PointerChange{button, action, position});
  }

  void FollowTextEntry() {
    // Acts on a change alone, so calling it with each round of events costs little.
    if (textEntryArea == Input::TextEntryArea()) return;
    textEntryArea = Input::TextEntryArea();
    if (!textEntryArea) return SDL_StopTextInput();
    // The system wants the top left corner in points. An area from y 100 to 160 on a screen 1440
    // high, at 2 pixels a point, starts at 640 and is 30 high.
    const glm::ivec2 corner =
        Vec2(textEntryArea->min.x, Screen::Size().y - textEntryArea->max.y) / pixelsPerPoint;
    const glm::ivec2 size = textEntryArea->Size() / pixelsPerPoint;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    // An area that merely moves keeps the text input that is already running.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  }

  void PostInput(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        return PostMouse(event.motion.x, event.motion.y, Action::Move);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
        return PostMouse(event.button.x, event.button.y, event.button.state ? Action::Down : Action::Up,
                         event.button.button == SDL_BUTTON_RIGHT ? Input::kRightMouse : Input::kMouse);
      case SDL_MOUSEWHEEL:
        return Input::Post(Input::WheelTurn{{event.wheel.preciseX, event.wheel.preciseY}});
      case SDL_FINGERDOWN:
        return PostFinger(event.tfinger, Action::Down);
      case SDL_FINGERMOTION:
        return PostFinger(event.tfinger, Action::Move);
      case SDL_FINGERUP:
        return PostFinger(event.tfinger, Action::Up);
      case SDL_KEYDOWN:
        return PostKey(event.key.keysym);
      case SDL_TEXTINPUT:
        return Input::Post(std::string(event.text.text));
      case SDL_TEXTEDITING:
        return Input::Post(Input::CompositionChange{event.edit.text});
      case SDL_TEXTEDITING_EXT:
        Input::Post(Input::CompositionChange{event.editExt.text});
        // SDL hands this text over to the receiver, which has to free it, once it has been posted.
        return SDL_free(event.editExt.text);
    }
  }
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options.offscreen)) {
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both. Native has already started the video part by then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  // No depth buffer is asked for.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 size = SizeFor(options);
  // Not resizable: a scene measures the screen once, when it starts.
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (!native_->window) Fail("The window cannot be opened");
  native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  if (!native_->context) Fail("OpenGL ES 3 is not available");
  // Has Present wait for the display's refresh.
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input switched on. It stays off until FollowTextEntry finds an area to
  // type in.
  SDL_StopTextInput();
  native_->Measure();
}

Window::~Window() = default;

void Window::TakeEvents(const std::function<void(Notice)>& notify) {
  // A window that is unmapped, as on another workspace or by a desktop that minimises without saying so,
  // is out of sight as a minimised one is.
  static const std::map<Uint8, Notice> notices = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, Notice::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, Notice::FocusLost},
      {SDL_WINDOWEVENT_MINIMIZED, Notice::Minimized},      {SDL_WINDOWEVENT_HIDDEN, Notice::Minimized},
      {SDL_WINDOWEVENT_RESTORED, Notice::Restored},        {SDL_WINDOWEVENT_SHOWN, Notice::Restored}};
  native_->FollowTextEntry();
  if (Screen::IsKeptAwake() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      notify(Notice::CloseRequested);
    } else if (event.type == SDL_WINDOWEVENT) {
      // Any window event may come with a new size or density, so both are measured before the
      // caller hears of it.
      native_->Measure();
      if (const auto found = notices.find(event.window.event); found != notices.end()) notify(found->second);
    } else {
      native_->PostInput(event);
    }
  }
}

bool OpenInBrowser(const std::string& address) {
  // True means that the address was handed over, not that a page has opened.
  return SDL_OpenURL(address.c_str()) == 0;
}

void Window::Present() {
  SDL_GL_SwapWindow(native_->window.get());
}

}  // namespace starpath
