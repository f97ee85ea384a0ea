#include "engine/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace starpath {
namespace {

using enum Window::Notice;

// What the desktop tells the window, and what the frame loop hears of it: a window out of sight draws
// nothing, whether it was minimised or unmapped.
TEST(Window, TellsWhenItGoesOutOfSightAndComesBack) {
  Window window({.title = "test", .size = {320, 240}, .offscreen = true});
  window.TakeEvents([](Window::Notice) {});
  const struct {
    Uint8 event;
    Window::Notice heard;
  } kCases[] = {{SDL_WINDOWEVENT_MINIMIZED, Minimized},  {SDL_WINDOWEVENT_RESTORED, Restored},
                {SDL_WINDOWEVENT_HIDDEN, Minimized},     {SDL_WINDOWEVENT_SHOWN, Restored},
                {SDL_WINDOWEVENT_FOCUS_LOST, FocusLost}, {SDL_WINDOWEVENT_FOCUS_GAINED, FocusGained}};
  for (const auto& [event, heard] : kCases) {
    SDL_Event told{};
    told.type = SDL_WINDOWEVENT;
    told.window.event = event;
    told.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&told);
    std::vector<Window::Notice> notices;
    window.TakeEvents([&](Window::Notice notice) { notices.push_back(notice); });
    EXPECT_EQ(notices, std::vector{heard}) << static_cast<int>(event);
  }
}

}  // namespace
}  // namespace starpath
