#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/armature.h"

namespace starpath {

// The animations of a tapped figure's show: its own, the puff's two, and the firework's.
struct SongFigureRow {
  const char* gu;
  std::array<const char*, 2> yan;
  const char* yanHua;
};

// A figure of the song's game that puts on a show when it is tapped: it moves, a puff rises around it and
// bursts into a firework, letters fly out of it and its letter is said. Every tap starts a show of its
// own, also while one is running. The figure whose name has "left" in it throws upper-case letters.
//
// The figure's object carries its armature and a collider; its children are "yan" (the puff), "yanhua"
// (the firework) and "Starnado" (the letters).
class SongFigure : public Component {
 public:
  static void Describe(Class<SongFigure>& c);

  static constexpr const char* kRest = "4";  // The puff's pose while it is put away.

  bool gameWorking = false;
  bool isTouched = false;
  Ref<Armature> Gu;
  Ref<Armature> Yan;
  Ref<Armature> YanHua;
  Ref<ParticleSystem> Alpha;
  std::string TheWord;
  AudioClipPtr mAudio;

  Routine GuAction();

 protected:
  explicit SongFigure(const SongFigureRow& row) : row_(row) {}

 private:
  void OnCreate() override;
  void OnFrame() override;

  const SongFigureRow& row_;
};

// In the sky.
struct SingHuAction : SongFigure {
  using DescribedBase = SongFigure;
  static void Describe(Class<SingHuAction>& /*c*/) {}
  SingHuAction();
};

// In the sea.
struct SingHuoShanAction : SongFigure {
  using DescribedBase = SongFigure;
  static void Describe(Class<SingHuoShanAction>& /*c*/) {}
  SingHuoShanAction();
};

}  // namespace starpath
