#pragma once

#include "engine/render/drawable.h"

namespace starpath {

enum class EmitterShape { Disc, Ring, Box };

inline EnumNames NamesOf(EmitterShape) {
  return {"Disc", "Ring", "Box"};
}

// Throws small copies of a picture. Lengths are design pixels, in the world as on a canvas, and follow the
// object's scale. `color` tints all particles. Switching the object off stops and clears it.
class ParticleSystem : public Drawable {
 public:
  static void Describe(Class<ParticleSystem>& c);

  // The least and the most; each particle draws its own value. In a scene one number stands for both.
  using Range = Vec2;
  // Factors at even distances from birth to death.
  using OverLife = std::vector<float>;

  struct Burst {
    static void Describe(Record<Burst>& r);

    float time = 0;  // Within the duration.
    int count = 0;
  };

  PicturePtr sprite;

  float rate = 0;  // Particles per second.
  std::vector<Burst> bursts;
  float duration = 1;
  bool looping = false;
  bool playOnCreate = true;      // And whenever it is switched on again, unless it was told to stop.
  bool destroyWhenDone = false;  // The object goes with the last particle.
  int maxParticles = 300;

  EmitterShape shape = EmitterShape::Disc;
  Vec2 shapeSize;
  bool worldSpace = true;  // Particles stay behind when the object moves.

  Range startLifetime{1};
  Range speed;
  float direction = 90;
  float spread = 360;  // The whole angle around the direction.
  Range size{32};      // Of the picture's longer side.
  Range angle;
  Range spin;                 // Degrees per second.
  Range tumble;               // Turns per second about the particle's own axis, as paper falls.
  std::vector<Color> colors;  // Each particle takes one.
  OverLife sizeOverLife;
  OverLife alphaOverLife;
  float gravity = 0;  // Downwards.
  float drag = 0;     // At 1, a second takes about two thirds off the speed.

  // Starts from the beginning, unless it is already looping.
  void Play();
  // Ends the emission. The particles that there are live on.
  void Stop();
  void Clear() { particles_.clear(); }
  // Until the emission is over and the last particle is gone.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  void SetStartLifetime(float seconds) { startLifetime = Range(seconds); }

  void Draw(Painter& painter) override;

 private:
  // Measured in the world, or in the object's own space.
  struct Particle {
    Vec2 position, velocity;
    float pixel;  // How long a design pixel was at its birth.
    float size, angle, spin, tumble;
    Color color;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void MoveParticles();
  int TakeDueCount();
  void Emit(int count);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool stopped_ = false;
  int64_t step_ = 0;  // Since Play.
  float owed_ = 0;    // The part of a particle that the rate has not yet made whole.
};

}  // namespace starpath
