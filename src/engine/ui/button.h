#pragma once

#include "engine/audio/audio.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace starpath {

// Takes the taps on whatever catches the pointer on or below its object. It squashes while it is pressed
// and is dimmed while it is not interactable. Both are accents, so the object's own scale and colours
// stay free for tweens, and a finger on the rim does not slip off.
class Button : public Component, public PointerListener {
 public:
  static void Describe(Class<Button>& c);

  Signal<> onClick;
  AudioClipPtr sound;
  bool interactable = true;  // Otherwise it still keeps taps from what lies behind it.
  bool squashes = true;

  bool Wants(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

 protected:
  virtual void Clicked() { onClick(); }

 private:
  void OnLateFrame() override;
  void OnDisable() override;

  bool pressed_ = false;
  float squash_ = 0;  // 1 when pressed right down; below 0 on the rebound.
  float squashSpeed_ = 0;
};

// A button that each tap turns on or off.
class Toggle : public Button {
 public:
  static void Describe(Class<Toggle>& c);

  ObjectRef mark;               // Shown while it is on.
  Signal<bool> onValueChanged;  // For each change while it runs, by a tap or by SetOn.

  bool IsOn() const { return on_; }
  void SetOn(bool on);

 private:
  void Clicked() override;
  void OnEnable() override { ShowMark(); }
  void ShowMark();

  bool on_ = false;
};

}  // namespace starpath
