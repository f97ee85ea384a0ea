#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace starpath {

// A spinner and a line of text, over a shade that takes all touches.
class LoadingBehaviour : public Component {
 public:
  static void Describe(Class<LoadingBehaviour>& c);

  bool IsShowLoading() const { return Object()->IsSwitchedOn(); }
  void ShowLoading(const std::string& title);
  void HideLoading() { Object()->SetActive(false); }
  // What was waited for goes on.
  void OnClickCancel() { HideLoading(); }

 private:
  void OnFrame() override;

  Ref<Text> textTitle;
  ObjectRef goLoading;
};

// The same for longer work, with a bar or a spinner, and a button that stops the level queue.
class ProgressBehaviour : public Component {
 public:
  static void Describe(Class<ProgressBehaviour>& c);

  bool IsShowProgress() const { return Object()->IsSwitchedOn(); }
  void ShowPanel(const std::string& msg, bool isloading);
  void UpdateProgress(float progress) { imgProgressBar->SetFillAmount(progress); }
  void CloseProgress() { Object()->SetActive(false); }
  void ClickBtnCancel();

 private:
  void OnFrame() override;

  Ref<Text> textMsg;
  ObjectRef goProgressBarBg;
  Ref<Image> imgProgressBar;
  ObjectRef goLoading;
  bool showLoading = false;
};

}  // namespace starpath
