#pragma once

#include <span>
#include <vector>

namespace starpath::bake {

constexpr int kSampleRate = 44100;

// One channel of sound at kSampleRate, with full scale at 1.
using Pcm = std::vector<float>;

constexpr size_t Samples(double seconds) {
  // Rounds by way of half samples, since std::lround is not constexpr.
  return seconds > 0 ? (static_cast<size_t>(2 * seconds * kSampleRate) + 1) / 2 : 0;
}

float Peak(std::span<const float> sound);
// The mean power, in decibels below full scale, of the stretches that are not pauses or dying tails.
double Loudness(std::span<const float> sound);

void Amplify(Pcm& sound, double decibels);
// Turns the sound down as far as it takes to leave the encoder some room.
void KeepHeadroom(Pcm& sound);
// Brings the sound to a loudness, or as near as its peaks allow. Throws when it is silent.
void Level(Pcm& sound, double loudness);

void FadeIn(Pcm& sound, double seconds);
void FadeOut(Pcm& sound, double seconds);
// These drop what lies more than `decibels` below the peak, and leave a soft edge.
void TrimStart(Pcm& sound, double decibels);
void TrimEnd(Pcm& sound, double decibels);

// Adds `sound` from the sample `start` on. The target grows as needed.
void MixInto(Pcm& target, std::span<const float> sound, size_t start);
// Appends `sound`, which fades in while the end of the target fades out.
void CrossFade(Pcm& target, Pcm sound, double seconds);
// Lays all that follows the first `length` samples over the start, as it would sound when repeated.
Pcm FoldIntoLoop(const Pcm& sound, size_t length);

}  // namespace starpath::bake
