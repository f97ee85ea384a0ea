#pragma once

#include "engine/animator/animator.h"
#include "engine/audio/audio_source.h"

namespace starpath {

// The few seconds that announce a module: Tibo acts a little scene, out of which comes a star that spins,
// flies up and turns into the module's title. It plays by itself once created, and then calls
// `actionShowComplete`, once. All its sounds share one source, so each cuts off the one before.
class ModuleIntro : public Component {
 public:
  // Only ever moves forward.
  enum class Step { MoveTibo = -1, ShowTibo, ShowStar, MoveStar, ShowTitleStarEffect, ShowTitle, Complete };

  static void Describe(Class<ModuleIntro>& c);

  ObjectRef starEffect;
  ObjectRef loadingStar;
  Ref<Animator> animatorTibo;
  Ref<Animator> animatorTitle;
  Ref<Animator> animatorStarEffect;       // The burst that the star comes out of.
  Ref<Animator> animatorStarTitleEffect;  // The sparkle that it ends in.
  std::function<void()> actionShowComplete;
  ObjectRef circle;              // The ring behind the star.
  Ref<AudioSource> AudioPlayer;  // Unless given, the one on the object "AudioPlayer".
  AudioClipPtr GameAudio;        // The clip loaded last.
  Step step = Step::ShowTibo;

  void PlayAudios(AudioClipPtr clip, bool loop);
  virtual void OnTweenComplete(const std::string& name);
  void Complete();

 protected:
  enum class VoiceCue { AfterStar, WithTitle, WithCompletion };

  struct Title {
    const char* shownState;
    const char* finalState;
    const char* voice;
    VoiceCue cue = VoiceCue::AfterStar;
  };

  static constexpr float kStarTime = 0.5f;  // To grow, and again to fly up.
  static constexpr const char* kStarArrived = "MoveStarComplete";
  static constexpr const char* kStarFlies = "Audios/rumo_star";
  static constexpr const char* kStarSplits = "Audios/star_liekai";

  explicit ModuleIntro(Title title) : title_(title) {}

  // Tibo's scene, up to the moment for the star.
  virtual Routine Act() = 0;
  // From that moment until the star is on its way up. The tweens lead on from there.
  virtual Routine MoveStar();

  // Both return the length of the clip.
  float Sound(const std::string& path, bool loop = false);
  float LoadClip(const std::string& path);

  // Until the animator has played that share of that state.
  static Until Reaches(const Ref<Animator>& animator, const char* state, float share);
  static void Show(const Ref<Animator>& animator, const char* state);
  void BurstOutStar();
  void SendStarUp(float seconds);

 private:
  void OnCreate() override;
  Routine Perform();
  Routine ShowTitle();
  void Enter(Step next, std::string_view name);
  void SayTitleOn(VoiceCue cue);

  Title title_;
};

}  // namespace starpath
