/*
 * Measures, scales, trims and joins sounds held in memory. Most functions change their argument in
 * place and build on a few helpers: trims end in a fade, fades share one ramp, and levelling
 * combines a measurement, a gain and a limit on the peak. Samples may exceed full scale between
 * steps, as nothing clips them.
 */
#include "bake/sound/pcm.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace starpath::bake {
namespace {

constexpr float kCeiling = 0.8f;
constexpr float kSilence = 1e-4f;
constexpr double kSoftStart = 0.003;
constexpr double kSoftEnd = 0.01;

// The factor for amplitudes, not power: 20 dB is 10, and -20 dB is 0.1.
float Gain(double decibels) {
  return std::pow(10.0, decibels / 20);
}

void Scale(Pcm& sound, float gain) {
  for (float& sample : sound) sample *= gain;
}

// Half a cosine from 0 to 1. Two that cross add up to 1.
void Ramp(auto sample, size_t count) {
  // For a count of 4 the factors are 0, 0.15, 0.5 and 0.85. A reverse iterator turns the same ramp
  // into a fade-out that ends at 0.
  for (size_t i = 0; i < count; ++i) *sample++ *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / count);
}

// The comparison is strict, so that in pure silence, where the floor is 0, no sample counts as
// audible.
auto Audible(const Pcm& sound, double decibels) {
  return [floor = Peak(sound) * Gain(-decibels)](float sample) { return std::abs(sample) > floor; };
}

}  // namespace

float Peak(std::span<const float> sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Loudness(std::span<const float> sound) {
  constexpr size_t kWindow = Samples(0.05);
  constexpr double kGate = 0.03;  // Of the greatest power: 15 dB below it.
  std::vector<double> powers;
  // Windows overlap by half. Those at the end may be shorter but are still divided by the full
  // window, and so count as quieter.
  for (size_t start = 0; start < sound.size(); start += kWindow / 2) {
    const auto window = sound.subspan(start, std::min(kWindow, sound.size() - start));
    powers.push_back(std::inner_product(window.begin(), window.end(), window.begin(), 0.0) / kWindow);
  }
  if (powers.empty()) return -HUGE_VAL;
  // The loudest window always passes the gate, so the mean below never divides by zero.
  std::erase_if(powers, [gate = kGate * std::ranges::max(powers)](double power) { return power < gate; });
  return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

void Amplify(Pcm& sound, double decibels) {
  Scale(sound, Gain(decibels));
}

void KeepHeadroom(Pcm& sound) {
  if (const float peak = Peak(sound); peak > kCeiling) Scale(sound, kCeiling / peak);
}

// Silence is refused first because no finite gain could raise it. A sound at -30 dB that should
// have -18 gets 12 dB more; if its peaks then pass the ceiling, it ends up quieter than asked.
void Level(Pcm& sound, double loudness) {
  if (Peak(sound) < kSilence) throw std::runtime_error("a piece of the sound is silent");
  Amplify(sound, loudness - Loudness(sound));
  KeepHeadroom(sound);
}

void FadeIn(Pcm& sound, double seconds) {
  Ramp(sound.begin(), std::min(Samples(seconds), sound.size()));
}

void FadeOut(Pcm& sound, double seconds) {
  Ramp(sound.rbegin(), std::min(Samples(seconds), sound.size()));
}

void TrimStart(Pcm& sound, double decibels) {
  const size_t quiet = std::ranges::find_if(sound, Audible(sound, decibels)) - sound.begin();
  // Keeps up to 132 samples ahead of the first audible one, so that the fade falls on them and
  // spares the attack.
  sound.erase(sound.begin(), sound.begin() + (quiet - std::min(quiet, Samples(kSoftStart))));
  FadeIn(sound, kSoftStart);
}

void TrimEnd(Pcm& sound, double decibels) {
  // Counts the samples up to and including the last audible one. If that is index 699 of 5000, 700
  // + 441 samples remain, and the fade covers the last 441.
  const size_t audible = sound.rend() - std::find_if(sound.rbegin(), sound.rend(), Audible(sound, decibels));
  sound.resize(std::min(sound.size(), audible + Samples(kSoftEnd)));
  FadeOut(sound, kSoftEnd);
}

void MixInto(Pcm& target, std::span<const float> sound, size_t start) {
  // May move the target's samples, so `sound` must not be a view of the target itself. A start
  // beyond the end leaves silence between.
  target.resize(std::max(target.size(), start + sound.size()));
  for (const float sample : sound) target[start++] += sample;
}

void CrossFade(Pcm& target, Pcm sound, double seconds) {
  const size_t overlap = std::min({Samples(seconds), target.size(), sound.size()});
  Ramp(target.rbegin(), overlap);
  Ramp(sound.begin(), overlap);
  MixInto(target, sound, target.size() - overlap);
}

Pcm FoldIntoLoop(const Pcm& sound, size_t length) {
  if (length == 0) throw std::runtime_error("a loop needs a length");
  Pcm loop(length);
  // With a length of 4, samples 4 and 5 are added to 0 and 1. A shorter sound leaves silence at
  // the end of the loop.
  for (size_t i = 0; i < sound.size(); ++i) loop[i % length] += sound[i];
  return loop;
}

}  // namespace starpath::bake
