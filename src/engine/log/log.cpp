/*
 * Write makes a line, prints it on the calling thread and raises OnLine at once when that is the
 * main thread. Lines of other threads go into `waiting`, which `mutex` guards, until
 * DeliverLinesOfOtherThreads raises them in the order they came.
 */
#include "engine/log/log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace starpath::Log {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

std::mutex mutex;
std::vector<Line> waiting;

// Program names and offsets, which addr2line turns into lines.
std::string StackTrace() {
  std::array<void*, 24> frames;
  const int count = backtrace(frames.data(), frames.size());
  const std::unique_ptr<char*, decltype(&free)> names(backtrace_symbols(frames.data(), count), free);
  std::string trace;
  // Frame 0 is this function itself, so the trace starts with its caller. It stays empty when the
  // names cannot be had.
  for (int i = 1; names && i < count; ++i) {
    // The folder says nothing about the fault, and may hold the user's name.
    const std::string_view name = names.get()[i];
    // A name without a slash stays whole, since npos + 1 is 0.
    trace += fmt::format("{}\n", name.substr(name.rfind('/') + 1));
  }
  return trace;
}

void Print(const Line& line) {
  static const bool verbose = std::getenv("STARPATH_VERBOSE");
  if (line.type == Type::Info && !verbose) return;
  const char* prefix = line.IsFailure() ? "error: " : line.type == Type::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, line.text).c_str(), stderr);
}

}  // namespace

Signal<const Line&>& OnLine() {
  static Signal<const Line&> signal;
  return signal;
}

void DeliverLinesOfOtherThreads() {
  std::unique_lock lock(mutex);
  // Listeners run without the lock, so other threads can write meanwhile; what they add waits for
  // the next call.
  const std::vector<Line> lines = std::exchange(waiting, {});
  lock.unlock();
  for (const Line& line : lines) OnLine()(line);
}

void Write(Type type, std::string text) {
  Line line{type, std::move(text), {}};
  if (line.IsFailure()) line.stackTrace = StackTrace();
  Print(line);
  if (std::this_thread::get_id() == kMainThread) {
    OnLine()(line);
  } else {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(line));
  }
}

}  // namespace starpath::Log
