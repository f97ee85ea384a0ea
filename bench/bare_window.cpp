// Opens a window of the app's size, clears it once, and waits to be killed. With "frames", it first clears
// and presents six hundred frames, and says how long the median and the 99th percentile of them took.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1664, 768, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
  std::fputs("First picture\n", stderr);
  if (argc > 1 && std::strcmp(argv[1], "frames") == 0) {
    std::vector<double> frames;
    for (int frame = 0; frame < 600; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      glClearColor(0, 0, static_cast<float>(frame % 2), 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glFinish();
      frames.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      SDL_GL_SwapWindow(window);
    }
    std::ranges::sort(frames);
    std::fprintf(stderr, "Frames %f %f\n", frames[frames.size() / 2], frames[frames.size() * 99 / 100]);
  }
  SDL_Delay(60'000);
}
