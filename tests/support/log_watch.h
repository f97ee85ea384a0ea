#pragma once

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace starpath {

// Records the log. When it goes, it fails the test for each error that was not taken.
class LogWatch : public Referable {
 public:
  LogWatch();
  ~LogWatch() override;

  // How many errors so far contain the text. They no longer count against the test.
  int TakeErrors(std::string_view containing);
  // How many lines of any kind contain the text.
  int Count(std::string_view containing) const;

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace starpath
