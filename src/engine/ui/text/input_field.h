#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/text/text.h"

namespace starpath {

// One line of text for a parent to type. It shows its value through a Text below it, of which it takes
// charge: where the value is too long, that holds only the piece round the caret.
//
// A touch gives it the focus, which one field has at most. It loses it to a touch elsewhere, to Escape and
// Enter, and when it is hidden; Tab passes it to the next field.
class InputField : public Component, public PointerListener {
 public:
  static void Describe(Class<InputField>& c);

  Ref<Text> label;
  ObjectRef placeholder;  // Shown while the field is empty.
  // Both restrict what is typed, not what is set.
  int characterLimit = 0;  // None when 0.
  bool digitsOnly = false;
  Signal<const std::string&> onChanged;  // By typing.
  Signal<const std::string&> onSubmit;   // By Enter.

  std::string GetValue() const;
  void SetValue(std::string_view value);

  bool HasFocus() const;
  void Focus();
  void Unfocus();

  bool Wants(PointerEventType type) const override { return type == PointerEventType::Down; }
  void OnPointer(const PointerEvent& event) override;

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override { Unfocus(); }
  void OnFrame() override;
  void OnLateFrame() override { Show(); }

  void Take(const Input::Keystroke& keystroke);
  void Insert(std::string_view typed);
  void Obey(Input::Key key);
  void FocusNext();
  void Show();
  // Scrolls as little as it takes to have the caret in the box, and returns what is in the box then.
  std::u32string_view ScrollTo(size_t caret, std::u32string_view content);

  std::u32string value_;
  size_t caret_ = 0;
  size_t firstShown_ = 0;
  int64_t blinkStart_ = 0;
};

}  // namespace starpath
