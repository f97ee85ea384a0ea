#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// What tells the sky game from the sea game.
struct SongGameRow {
  const char* initMessage;  // With which the song's scene shows the game.
  bool figuresBlow;         // The figures play an animation as they let a bubble go.
  bool logsTypes;
};

// The game over the song's video: two figures that let letter bubbles go when the song says so, and
// finish effects with a jingle at its end. It listens for its init message from the start of the scene;
// from then on it takes the song's moments from the router's video callback.
//
// The left figure `RedHu` blows upper-case bubbles, the right one `PurpleHu` lower-case ones.
class SongGame : public Component {
 public:
  static void Describe(Class<SongGame>& c);

  static constexpr const char* kRedHuBlows = "7";
  static constexpr const char* kPurpleHuBlows = "2";
  static constexpr Vec3 kLeftMouth{-0.5f, -0.5f, 0};
  static constexpr Vec3 kRightMouth{0.5f, -0.5f, 0};
  static constexpr float kEffectsToJingle = 1;

  Ref<Armature> RedHu;
  Ref<Armature> PurpleHu;
  ObjectRef FinishEffect_1;
  ObjectRef FinishEffect_2;
  ObjectRef FinishEffect_3;
  std::string Word;  // The level's letter.
  AudioClipPtr mAudio;

  void SingInitAction();
  void VideoAction(const std::string& alpha, const std::string& type, const std::string& audioPath);
  Routine RedHuAction();
  Routine PurpleHuAction();
  Routine VideoFinish();

 protected:
  explicit SongGame(const SongGameRow& row) : row_(row) {}

 private:
  void OnCreate() override;
  void OnDestroy() override;
  ObjectRef Blow(const char* prefix, const Ref<Armature>& figure, Vec3 mouth) const;

  const SongGameRow& row_;
  bool listening_ = false;
};

// Over the song of a, c, e, g, i, k, m, o, q, s, u, w and x: the sky.
struct SingGame : SongGame {
  using DescribedBase = SongGame;
  static void Describe(Class<SingGame>& c);
  SingGame();
};

// Over the song of the other letters: the sea.
struct SingGameHuoShan : SongGame {
  using DescribedBase = SongGame;
  static void Describe(Class<SingGameHuoShan>& c);
  SingGameHuoShan();

  std::string& TargetWord = Word;  // The sea game's name for the level's letter.
};

}  // namespace starpath
