#pragma once

#include "core/host/host_activity.h"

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

  // This desktop cannot score speech yet: it says so in the log, and no score comes.
  void StartOralEvaluation(const std::string& word) override;
  void StopOralEvaluation(const std::string&) override {}

  // A desktop program has its user's rights, and there is nobody to ask for more.
  void CheckPermission(const std::string&) override {}
  void ApplyPermissions() override {}
};

}  // namespace starpath
