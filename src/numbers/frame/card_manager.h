#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// The card area after a digit game: the child turns over as many cards as the digit says. Each card
// opens, a number counting the taps grows above it while the count is spoken, and the item under it
// reacts. After the last, the numbers shrink away in the same order, each counted again, and the frame
// hears ActionCompleteCard. Taps wait until the frame has told the count. The area holds one group per card,
// with the children "card" (a collider and an armature whose "2" opens it) and "item".
class CardManager : public Component {
 public:
  static void Describe(Class<CardManager>& c);

  int studyNum = 0;
  std::function<void(ObjectRef)> ActionItemComplete;
  std::function<void()> ActionCompleteCard;
  float numScale = 1;
  float numOffsetY = 1.17f;

  void OpenCard(const ObjectRef& card);
  void OnTweenComplete(const std::string& text);

  int ClickNum() const { return clickNum; }
  bool IsBusy() const { return playingAnim || playingDub; }

  void PlayAudioEffect(const Ref<AudioSource>& source, const std::string& path, bool loop);
  void PlayAudioEffectAndCallback(const Ref<AudioSource>& source, const std::string& path,
                                  std::function<void()> callback);

 private:
  void OnStart() override;
  void OnFrame() override;

  void CardEventHandler(const std::string& type, const ArmatureEvent& event);
  void HideNum();
  Routine BeginHideNum();

  int clickNum = 0;
  ObjectRef clickCard;
  ObjectRef chooseItem;
  bool playingAnim = false;
  bool playingDub = false;
  Ref<AudioSource> audioEffects;
  Ref<AudioSource> audioDub;
};

}  // namespace starpath
