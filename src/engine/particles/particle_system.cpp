/*
 * Emits, moves and draws particles in fixed steps of Time::kStep. Each late frame first ages and
 * moves what is there, then TakeDueCount turns rate and bursts into a whole number, which Emit
 * adds to particles_; Draw only reads that list. The system plays while the emission flag is set
 * or the list is not empty, so it runs on after the emission until the last particle expires.
 */
#include "engine/particles/particle_system.h"

#include <glm/gtc/constants.hpp>

#include "engine/base/random.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace starpath {
namespace {

float Pick(ParticleSystem::Range range) {
  return glm::mix(range.x, range.y, Random::Float(0, 1));
}

// The first axis of a turned transform, used as a unit vector.
Vec2 Heading(float degrees) {
  return Affine::Of({}, degrees).x;
}

// Within the square from -1 to 1.
Vec2 PickPoint(EmitterShape shape) {
  if (shape == EmitterShape::Box) return {Random::Float(-1, 1), Random::Float(-1, 1)};
  const Vec2 rim = Heading(Random::Float(0, 360));
  // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
  // lands at half the radius, which encloses a quarter of the disc.
  return shape == EmitterShape::Ring ? rim : rim * std::sqrt(Random::Float(0, 1));
}

// With factors 1, 3, 0 a life of 0.25 gives place 0.5, and so 2. At life 1 there is no next factor
// to mix with, and the last one is returned.
float FactorAt(const ParticleSystem::OverLife& factors, float life) {
  if (factors.empty()) return 1;
  const float place = life * (factors.size() - 1);
  const auto i = static_cast<size_t>(place);
  return i + 1 < factors.size() ? glm::mix(factors[i], factors[i + 1], place - i) : factors.back();
}

}  // namespace

STARPATH_REGISTER(ParticleSystem);

void ParticleSystem::Burst::Describe(Record<Burst>& r) {
  r.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
  using P = ParticleSystem;
  c.Extends<Drawable>().Field("sprite", &P::sprite);
  c.Field("rate", &P::rate).Field("bursts", &P::bursts).Field("maxParticles", &P::maxParticles);
  c.Field("duration", &P::duration).Field("looping", &P::looping);
  c.Field("playOnCreate", &P::playOnCreate).Field("destroyWhenDone", &P::destroyWhenDone);
  c.Field("shape", &P::shape).Field("shapeSize", &P::shapeSize).Field("worldSpace", &P::worldSpace);
  c.Field("startLifetime", &P::startLifetime).Field("size", &P::size).Field("colors", &P::colors);
  c.Field("speed", &P::speed).Field("direction", &P::direction).Field("spread", &P::spread);
  c.Field("angle", &P::angle).Field("spin", &P::spin).Field("tumble", &P::tumble);
  c.Field("sizeOverLife", &P::sizeOverLife).Field("alphaOverLife", &P::alphaOverLife);
  c.Field("gravity", &P::gravity).Field("drag", &P::drag);
  c.Operation("Play", &P::Play).Operation("Stop", &P::Stop).Operation("Clear", &P::Clear);
  c.Operation("IsPlaying", &P::IsPlaying).Operation("ParticleCount", &P::ParticleCount);
}

void ParticleSystem::Play() {
  // A loop in progress keeps its place; otherwise the bursts and the duration count from zero
  // again. Living particles stay in either case.
  if (!emitting_ || !looping) step_ = 0;
  emitting_ = true;
  stopped_ = false;
}

void ParticleSystem::Stop() {
  emitting_ = false;
  // Keeps OnEnable from starting it again; only Play takes this back.
  stopped_ = true;
}

void ParticleSystem::OnEnable() {
  if (playOnCreate && !stopped_) Play();
}

void ParticleSystem::OnDisable() {
  // Not Stop(), whose stopped_ would keep playOnCreate from working at the next enable.
  emitting_ = false;
  Clear();
}

void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  // Moving comes before emitting, so that new particles keep their birthplace and age 0 until the
  // next step.
  MoveParticles();
  if (emitting_) Emit(TakeDueCount());
  if (destroyWhenDone && !IsPlaying()) Object()->Destroy();
}

void ParticleSystem::MoveParticles() {
  // An exponential stays positive however high the drag is, so drag can never reverse a velocity.
  const float keptSpeed = std::exp(-drag * Time::kStep);
  for (Particle& particle : particles_) {
    particle.velocity.y -= gravity * particle.pixel * Time::kStep;
    particle.velocity *= keptSpeed;
    particle.position += particle.velocity * Time::kStep;
    particle.age += Time::kStep;
  }
  // Leaves only particles with a life below 1 for Draw, and makes room under maxParticles before
  // Emit counts.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::TakeDueCount() {
  // At least one, since it is a divisor below; a duration of zero still gives its bursts one step.
  const int64_t steps = std::max<int64_t>(1, Time::StepsIn(duration));
  owed_ += rate * Time::kStep;
  // The fraction is carried over: at 0.4 a step the counts run 0, 0, 1, and 0.2 stays owed.
  int count = static_cast<int>(owed_);
  owed_ -= count;
  for (const Burst& burst : bursts) {
    // A burst at or past the end is pulled into the last step: with 10 steps, one due at step 10
    // comes at step 9, once in each loop.
    if (std::min(Time::StepsIn(burst.time), steps - 1) == step_ % steps) count += burst.count;
  }
  emitting_ = ++step_ < steps || looping;
  return count;
}

void ParticleSystem::Emit(int count) {
  // What exceeds the limit is dropped, not postponed, as TakeDueCount has already written it off.
  count = std::min(count, maxParticles - ParticleCount());
  if (count <= 0) return;
  // Turns design pixels into the units that particles are kept in: one to one under a canvas,
  // otherwise 1 / kPixelsPerUnit.
  Affine space = Affine::Of({}, 0, Vec2(Object()->GetAbove<Canvas>() ? 1 : 1 / Screen::kPixelsPerUnit));
  if (worldSpace) space = Affine::Flatten(Object()->WorldMatrix()) * space;

  // With a count of 4 and a spread of 360, particle 1 aims somewhere from 90 degrees short of the
  // direction up to the direction itself.
  for (int i = 0; i < count; ++i) {
    // Each has its own slice of the spread, so that no burst is lopsided.
    const float aim = direction + spread * ((i + Random::Float(0, 1)) / count - 0.5f);
    const Particle particle{
        .position = space(PickPoint(shape) * shapeSize / 2.0f),
        .velocity = space.Direction(Heading(aim)),
        .pixel = glm::length(space.x),
        .size = Pick(size),
        .angle = Pick(angle),
        .spin = Pick(spin),
        .tumble = Pick(tumble),
        .color = colors.empty() ? Color() : colors[Random::Int(0, static_cast<int>(colors.size()) - 1)],
        .lifetime = Pick(startLifetime),
    };
    // Until here the velocity is one design pixel per second along the aim. Draw divides by the
    // lifetime, so it must be above zero.
    if (particle.lifetime > 0) particles_.emplace_back(particle).velocity *= Pick(speed);
  }
}

void ParticleSystem::Draw(Painter& painter) {
  if (particles_.empty() || !sprite || sprite->Empty()) return;
  // Emit has already put the object's transform into these positions.
  if (worldSpace) painter.SetTransform(WorldToScreen(*Object()));
  const float side = std::max(sprite->Size().x, sprite->Size().y);
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // A size of 32 for a picture of 64 by 48, at 0.01 per design pixel, gives 32 * 0.01 / 64 =
    // 0.005 before the factor.
    const float scale = particle.size * particle.pixel / side * FactorAt(sizeOverLife, life);
    // Squeezes the height to look like a turn: 0 after a quarter, -1, which is mirrored, after a
    // half.
    const float facing = glm::cos(particle.tumble * particle.age * glm::two_pi<float>());
    const float turned = particle.angle + particle.spin * particle.age;
    Color tint = particle.color * color;
    tint.a *= FactorAt(alphaOverLife, life);
    painter.Stamp(sprite, Affine::Of(particle.position, turned, {scale, scale * facing}), tint);
  }
}

}  // namespace starpath
