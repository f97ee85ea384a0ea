/*
 * Edits one line of text, held as code points, and lets one field at a time have the keyboard. In
 * a step the first focused field to run takes the keystrokes and hands each to whichever field has
 * the focus by then. Take turns them into edits or caret moves and signals a changed value. Show
 * then rebuilds the label from the value, with the input method's composition put in at the caret,
 * and ScrollTo cuts that to the piece that fits the box.
 */
#include "engine/ui/text/input_field.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/render/draw_order.h"
#include "engine/ui/text/utf8.h"

namespace starpath {
namespace {

// Half a second: the caret is lit for one such span and dark for the next.
constexpr int kBlinkSteps = Time::kStepsPerSecond / 2;

Ref<InputField> focused;
// Keeps a field that has just been tabbed to from taking the step's keystrokes a second time.
int64_t lastTypedStep = -1;

// Control characters are dropped, not replaced, so "a\nb" becomes "ab". Each element is one code
// point, the unit in which the caret and the limit count.
std::u32string OneLine(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControl);
  return characters;
}

bool IsTouchedAt(const ObjectRef& object, Vec2 screenPoint) {
  const ObjectRef hit = Pointer::UiAt(screenPoint);
  return hit && hit->IsWithin(object);
}

Rect ScreenBounds(const SceneObject& object) {
  return LocalToScreen(object).Bounds(object.LocalRect());
}

// A field under a popup is covered, and one on another page is off the screen.
bool IsWithinReach(const InputField& field) {
  return field.IsRunning() && IsTouchedAt(field.Object(), ScreenBounds(*field.Object()).Center());
}

// Counts the characters whose middle lies left of x. With pens at 0, 10 and an end at 20, x = 12
// is past the middle 5 but not 15, which gives gap 1. An empty layout gives 0.
size_t NearestGap(const TextLayout& layout, float x) {
  const auto middleOf = [&](size_t i) { return (layout.PenAt(i).x + layout.PenAt(i + 1).x) / 2; };
  size_t gap = 0;
  while (gap < layout.characters.size() && middleOf(gap) < x) ++gap;
  return gap;
}

}  // namespace

STARPATH_REGISTER(InputField);

void InputField::Describe(Class<InputField>& c) {
  c.Field("label", &InputField::label).Field("placeholder", &InputField::placeholder);
  c.Field("characterLimit", &InputField::characterLimit).Field("digitsOnly", &InputField::digitsOnly);
  c.Property("value", &InputField::GetValue, &InputField::SetValue);
  c.Field("onChanged", &InputField::onChanged).Field("onSubmit", &InputField::onSubmit);
  c.Property("hasFocus", &InputField::HasFocus);
  c.Operation("Focus", &InputField::Focus).Operation("Unfocus", &InputField::Unfocus);
}

std::string InputField::GetValue() const {
  return EncodeUtf8(value_);
}

void InputField::SetValue(std::string_view value) {
  value_ = OneLine(value);
  // The old caret could lie beyond a shorter value. No signal is sent here.
  caret_ = value_.size();
}

bool InputField::HasFocus() const {
  return focused.Get() == this;
}

void InputField::Focus() {
  if (HasFocus() || !IsRunning()) return;
  // The other field must let go first: its Unfocus does nothing once it has lost the focus, and it
  // clears the text entry area that is set below.
  if (focused) focused->Unfocus();
  focused = this;
  caret_ = value_.size();
  blinkStart_ = Time::Frame();
  Input::SetTextEntryArea(ScreenBounds(*Object()));
}

void InputField::Unfocus() {
  if (!HasFocus()) return;
  // Cleared before Show, which would otherwise still draw the caret and the composition.
  focused = {};
  Input::SetTextEntryArea({});
  Show();
}

void InputField::OnPointer(const PointerEvent& event) {
  // During a composition the label holds characters that value_ lacks, so an index into its layout
  // would not fit value_.
  if (HasFocus() && !Input::Composition().empty()) return;
  Focus();
  if (!label) return;
  const Vec2 point = LocalToScreen(*label->Object()).Inverse()(event.position);
  // The label holds only the piece from firstShown_ on. The value may have become shorter since
  // that was laid out, hence the limit.
  caret_ = std::min(firstShown_ + NearestGap(label->Layout(), point.x), value_.size());
  blinkStart_ = Time::Frame();
}

void InputField::OnFrame() {
  if (!HasFocus() || std::exchange(lastTypedStep, Time::Frame()) == Time::Frame()) return;
  // Sent to the focused field, not to this one, because Tab may pass the focus on halfway. After
  // Enter or Escape the remaining keystrokes are dropped.
  for (const Input::Keystroke& keystroke : Input::Keystrokes()) {
    if (focused) focused->Take(keystroke);
  }
  if (Input::Pressed() && !IsTouchedAt(Object(), Input::Position())) Unfocus();
  // Set again in each frame, so that the area follows a field that moves.
  if (HasFocus()) Input::SetTextEntryArea(ScreenBounds(*Object()));
}

void InputField::Take(const Input::Keystroke& keystroke) {
  // Compared below, so that caret moves and refused characters raise no onChanged.
  const std::u32string before = value_;
  blinkStart_ = Time::Frame();
  if (const auto* typed = std::get_if<std::string>(&keystroke)) {
    Insert(*typed);
  } else if (Input::Composition().empty()) {  // While it composes, the keys are the input method's.
    const auto key = std::get<Input::Key>(keystroke);
    Obey(key);
    // Obey has already taken the focus away, so a listener that calls Focus gets to keep it.
    if (key == Input::Key::Enter) return onSubmit(GetValue());
  }
  if (value_ != before) onChanged(GetValue());
}

void InputField::Insert(std::string_view typed) {
  for (const char32_t character : OneLine(typed)) {
    // Refused characters do not count. With digitsOnly, a limit of 4 and the value "12", typing
    // "3a45" gives "1234".
    if (characterLimit > 0 && std::ssize(value_) >= characterLimit) break;
    if (!digitsOnly || (character >= U'0' && character <= U'9')) value_.insert(caret_++, 1, character);
  }
}

void InputField::Obey(Input::Key key) {
  using enum Input::Key;
  switch (key) {
    case Backspace:
      if (caret_ > 0) value_.erase(--caret_, 1);
      break;
    case Delete:
      // Erases nothing at the end, where caret_ equals the size; it is never greater.
      value_.erase(caret_, 1);
      break;
    case Left:
      if (caret_ > 0) --caret_;
      break;
    case Right:
      if (caret_ < value_.size()) ++caret_;
      break;
    case Home:
      caret_ = 0;
      break;
    case End:
      caret_ = value_.size();
      break;
    case Tab:
      return FocusNext();
    case Enter:
    case Escape:
      return Unfocus();
  }
}

void InputField::FocusNext() {
  std::vector<Ref<InputField>> fields = SceneObject::World().GetAllBelow<InputField>();
  // Puts the fields after this one first and this one last: from B, the order A, B, C becomes C,
  // A, B. If no other is within reach, B finds itself and Focus does nothing.
  std::ranges::rotate(fields, std::ranges::find(fields, this, &Ref<InputField>::Get) + 1);
  const auto next = std::ranges::find_if(fields, [](const auto& field) { return IsWithinReach(*field); });
  if (next != fields.end()) (*next)->Focus();
}

void InputField::Show() {
  const std::u32string composition = HasFocus() ? OneLine(Input::Composition()) : U"";
  const std::u32string content = std::u32string(value_).insert(caret_, composition);
  if (placeholder) placeholder->SetActive(content.empty());
  if (!label) return;

  const size_t caret = HasFocus() ? caret_ + composition.size() : 0;
  // ScrollTo also updates firstShown_, which the marks below are counted from, so it has to run
  // before them.
  label->text = EncodeUtf8(ScrollTo(caret, content));
  label->wrap = false;
  label->catchesPointer = true;
  label->editMarks.reset();
  if (!HasFocus()) return;
  label->editMarks = {.caret = caret - firstShown_,
                      .caretLit = (Time::Frame() - blinkStart_) / kBlinkSteps % 2 == 0,
                      .underlinedFrom = std::max(caret_, firstShown_) - firstShown_};
}

// With characters one font size wide, room for 4 and the caret after the last of 10, firstShown_
// becomes 6. Moving the caret back to 8 leaves it there; at 6 it drops to 5. Without focus the
// caret is 0, which scrolls back to the start.
std::u32string_view InputField::ScrollTo(size_t caret, std::u32string_view content) {
  Font& font = *label->FontInUse();
  const float room = label->Object()->Size().x / label->fontSize;
  // How many of the characters fit into the box.
  const auto fitting = [&](auto first, auto last) -> size_t {
    float used = 0;
    return std::find_if(first, last, [&](char32_t c) { return (used += font.Advance(c)) > room; }) - first;
  };
  const auto startToShow = [&](std::u32string_view upTo) {
    return upTo.size() - fitting(upTo.rbegin(), upTo.rend());
  };
  // One character stays in sight before the caret: the one that Backspace would take.
  firstShown_ = std::min({firstShown_, caret > 0 ? caret - 1 : 0, startToShow(content)});
  // This comes last because it puts the caret inside the box. The result never exceeds the caret,
  // so subtracting firstShown_ from the caret cannot wrap round.
  firstShown_ = std::max(firstShown_, startToShow(content.substr(0, caret)));
  content.remove_prefix(firstShown_);
  return content.substr(0, fitting(content.begin(), content.end()));
}

}  // namespace starpath
