#pragma once

#include <deque>
#include <set>

#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace starpath {

// Uploads each distinct error of the log once, one every ten seconds, and tries again until it is sent.
// What still waits when the app ends is lost.
class ExceptionBehaviour : public Component {
 public:
  static void Describe(Class<ExceptionBehaviour>& c);

  // Of one run. Errors that never repeat their text would otherwise be kept and sent without end.
  static constexpr size_t kMostReports = 100;

  bool IsQuitWhenException = false;

 private:
  struct Report {
    std::string title;
    std::string content;
  };

  void OnCreate() override;
  void Record(const Log::Line& line);
  void UploadNext();

  std::deque<Report> exceptionList;
  std::set<std::string> existList;
  RoutineHandle timer_;
  RoutineHandle upload_;
};

}  // namespace starpath
