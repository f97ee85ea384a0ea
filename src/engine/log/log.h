#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/base/signal.h"

// The log stream. Any thread may write to it. Warnings and worse are printed on standard error, the
// rest too when the environment has STARPATH_VERBOSE.
namespace starpath::Log {

enum class Type { Info, Warning, Error, Exception };

struct Line {
  Type type;
  std::string text;
  std::string stackTrace;  // Of errors and exceptions.

  bool IsFailure() const { return type == Type::Error || type == Type::Exception; }
};

// Raised on the main thread: at once for its own lines, at the next step for those of other threads.
Signal<const Line&>& OnLine();
void DeliverLinesOfOtherThreads();

void Write(Type type, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Type::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Type::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Type::Error, fmt::format(format, std::forward<Args>(args)...));
}

inline void Exception(const std::exception& error) {
  Write(Type::Exception, error.what());
}

// Runs `work`, and logs an exception that escapes it rather than passing it on.
template <class Work>
void Guard(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Exception(error);
  }
}

}  // namespace starpath::Log
