#pragma once

#include "engine/ui/text/text.h"

namespace starpath {

// The parents' gate: a multiplication with one factor left out, which a young child cannot fill in. The
// first digit pressed decides; a moment later the gate closes and gives its answer.
class ParentalgateBehaviour : public Component {
 public:
  using Action = std::function<void()>;

  static void Describe(Class<ParentalgateBehaviour>& c);

  bool IsShowParentalgate() const { return Object()->IsSwitchedOn(); }
  // A wrong digit and the close button call `cancelAction`.
  void ShowParentalgate(Action correctAction, Action cancelAction = {});
  // The digit on the button, from 0 to 9.
  void OnClickAnswer(int index);
  void OnBtnClose();
  // Closes the gate without an outcome.
  void Dismiss();

 private:
  // A new question each time that it shows.
  void OnEnable() override;
  void Close(Action outcome);

  Ref<Text> textQuestion1;  // The product,
  Ref<Text> textQuestion2;  // and the factor that is given.
  Ref<Text> textAnswer;
  int answer = 0;
  int result = -1;        // The digit entered.
  int secondResult = -1;  // The answer never has a second digit.
  Action correctAction, cancelAction;
  bool decided_ = false;
};

}  // namespace starpath
