#pragma once

#include <string>

namespace starpath {

// What the app asks of the system that it runs on. The one that was made last is the current one, until
// it is destroyed. Answers that take time come back as calls by name on scene objects.
class HostActivity {
 public:
  static HostActivity& Current();

  // The objects that answers go to.
  static constexpr auto kLoginObject = "CanvasLogin";
  static constexpr auto kReceiverObject = "NativeCallbackReceiver";

  HostActivity(const HostActivity&) = delete;
  virtual ~HostActivity();

  virtual void LogDebug(const std::string& text) = 0;

  // Answers the login object with LoginWeixinCallBack or LoginWeixinFail.
  virtual void WxLogin() = 0;
  virtual bool isQQClientAvailable() = 0;

  // These return whether anything was opened.
  virtual bool OpenAddress(const std::string& address) = 0;
  virtual bool GoToMath() = 0;
  virtual bool GoToEnglish() = 0;
  virtual bool GoToChineseWord() = 0;

  // Listens to the child saying the word until it is stopped, and then scores it. Answers the receiver
  // object with StopOralEvaluationCallback (the score), VolumeChangedCallback while it listens, and
  // LocalAudiosCallback (the recording's path).
  virtual void StartOralEvaluation(const std::string& word) = 0;
  virtual void StopOralEvaluation(const std::string& word) = 0;

  virtual void CheckPermission(const std::string& kind) = 0;
  virtual void ApplyPermissions() = 0;

 protected:
  HostActivity();

  // Has the main thread call `method` of the object, if there is one by then. Any thread may answer.
  static void Answer(std::string object, std::string method, std::string text);

 private:
  HostActivity* previous_;
};

namespace AndroidDebug {

inline void AndroidLog(const std::string& log) {
  HostActivity::Current().LogDebug(log);
}

}  // namespace AndroidDebug
}  // namespace starpath
