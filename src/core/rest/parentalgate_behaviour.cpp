/*
 * Shows a product and one factor, and compares the digit pressed with the other. ShowParentalgate
 * stores the two callbacks and switches the object on, which makes OnEnable set the question. The
 * first digit schedules Close, which hides the gate before it runs the chosen callback.
 */
#include "core/rest/parentalgate_behaviour.h"

#include "engine/base/random.h"

namespace starpath {
namespace {

// A given factor of 0 would make every digit right, and a factor above 9 could not be entered with
// one press.
constexpr int kLeastFactor = 1, kGreatestFactor = 8;
constexpr float kAnswerDelay = 0.1f;

}  // namespace

STARPATH_REGISTER(ParentalgateBehaviour);

void ParentalgateBehaviour::Describe(Class<ParentalgateBehaviour>& c) {
  using Gate = ParentalgateBehaviour;
  c.Field("textQuestion1", &Gate::textQuestion1)
      .Field("textQuestion2", &Gate::textQuestion2)
      .Field("textAnswer", &Gate::textAnswer)
      .Property("IsShowParentalgate", &Gate::IsShowParentalgate)
      .Operation("ShowParentalgate", &Gate::ShowParentalgate, {Value()})
      .Operation("OnClickAnswer", &Gate::OnClickAnswer)
      .Operation("OnBtnClose", &Gate::OnBtnClose);
}

void ParentalgateBehaviour::ShowParentalgate(Action correct, Action cancel) {
  // An answer still waiting out its delay belongs to the previous question and would close the new
  // one.
  CancelCalls();
  correctAction = std::move(correct);
  cancelAction = std::move(cancel);
  if (IsShowParentalgate()) Object()->SetActive(false);  // Asks anew.
  Object()->SetActive(true);
}

void ParentalgateBehaviour::OnEnable() {
  const int a = Random::Int(kLeastFactor, kGreatestFactor);
  const int b = Random::Int(kLeastFactor, kGreatestFactor);
  // With a = 3 and b = 7 the gate shows 21 and 3, and expects 7.
  answer = b;
  textQuestion1->text = std::to_string(a * b);
  textQuestion2->text = std::to_string(a);
  textAnswer->text.clear();
  result = secondResult = -1;
  decided_ = false;
}

void ParentalgateBehaviour::OnClickAnswer(int index) {
  result = index;
  textAnswer->text = std::to_string(index);
  // Later digits still change the text shown, but the outcome was fixed by the first, whose
  // comparison is captured below.
  if (std::exchange(decided_, true)) return;
  After(kAnswerDelay, [this, right = index == answer] { Close(right ? correctAction : cancelAction); });
}

void ParentalgateBehaviour::OnBtnClose() {
  CancelCalls();
  Close(cancelAction);
}

void ParentalgateBehaviour::Dismiss() {
  CancelCalls();
  Close({});
}

// The answer is a copy, since it may well open the gate again.
void ParentalgateBehaviour::Close(Action outcome) {
  Object()->SetActive(false);
  // Cleared before the outcome runs: if that opens the gate again, the callbacks it stores must
  // survive.
  correctAction = cancelAction = {};
  if (outcome) outcome();
}

}  // namespace starpath
