#pragma once

#include "core/host/host_activity.h"
#include "host/speech/oral_evaluation.h"

namespace starpath {

// The host activity of a Linux desktop, which has no chat apps and no sibling apps, and says so.
class DesktopActivity : public HostActivity {
 public:
  void LogDebug(const std::string& text) override;

  void WxLogin() override;
  bool isQQClientAvailable() override { return false; }

  // Only web addresses, in the user's browser.
  bool OpenAddress(const std::string& address) override;
  bool GoToMath() override { return false; }
  bool GoToEnglish() override { return false; }
  bool GoToChineseWord() override { return false; }

  // With the default microphone, scored on this machine; the recordings go to the save folder.
  void StartOralEvaluation(const std::string& word) override { oralEvaluation_.Start(word); }
  void StopOralEvaluation(const std::string&) override { oralEvaluation_.Stop(); }

  // A desktop program has its user's rights, and there is nobody to ask for more.
  void CheckPermission(const std::string&) override {}
  void ApplyPermissions() override {}

 private:
  OralEvaluation oralEvaluation_{
      [](const std::string& method, const std::string& text) { Answer(kReceiverObject, method, text); }};
};

}  // namespace starpath
