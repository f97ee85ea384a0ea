/*
 * Keeps the text of each log line from construction to destruction, with failures in a second list
 * too. Lines from other threads are delivered before a list is searched or the watch ends, so that
 * they count as well.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starpath {
namespace {

auto Containing(std::string_view text) {
  Log::DeliverLinesOfOtherThreads();
  return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

LogWatch::LogWatch() {
  Log::OnLine().Add(this, [this](const Log::Line& line) {
    lines_.push_back(line.text);
    if (line.IsFailure()) errors_.push_back(line.text);
  });
}

LogWatch::~LogWatch() {
  Log::DeliverLinesOfOtherThreads();
  for (const std::string& error : errors_) ADD_FAILURE() << "The app logged an error: " << error;
}

int LogWatch::TakeErrors(std::string_view containing) {
  // Taken from the errors only: Count still finds these lines.
  return std::erase_if(errors_, Containing(containing));
}

int LogWatch::Count(std::string_view containing) const {
  return std::ranges::count_if(lines_, Containing(containing));
}

}  // namespace starpath
