/*
 * Renders a list of timed notes to samples by driving a software synthesizer offline. PlayNotes
 * first turns the notes into a queue of press, bend and release calls sorted by sample position.
 * It then alternates between rendering up to the next event and running that event, so the length
 * of the output is the only clock. Each call has a synthesizer of its own, and nothing carries
 * over from one piece to the next.
 */
#include "bake/sound/notes.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace starpath::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kChannels = 128;
constexpr size_t kBlock = 64;  // FluidSynth takes events between blocks of this many samples.
// Rendered after the last event to let releases and reverb ring out; PlayNotes then trims what has
// become inaudible.
constexpr double kTailSeconds = 3;
constexpr double kTailDecibels = 48;
constexpr int kReverbController = 91;
constexpr int kMaxController = 127;
// The furthest a glide can go either way. Anything beyond it would leave the 14-bit range of the
// pitch wheel, 0 to 16383.
constexpr int kBendSemitones = 24;
constexpr int kBendCentre = 8192;

class Synth {
 public:
  Synth() {
    // FluidSynth fills its shared tables with the first synth, and does not make the others wait.
    static std::mutex setUp;
    const std::lock_guard lock(setUp);
    // A list holding just its terminating null registers no audio driver: the samples are pulled
    // with fluid_synth_write_float.
    std::array<const char*, 1> noDrivers = {nullptr};
    fluid_audio_driver_register(noDrivers.data());
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), kSoundFont, 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kSoundFont);
  }

  // Sets up the whole channel, since an earlier note may have left another instrument or a bend on
  // it. All of this comes before the note-on, so that the note starts with its own sound and
  // pitch.
  void Press(int channel, const Note& note, double room) {
    fluid_synth_program_select(synth_.get(), channel, font_, note.bank, note.program);
    fluid_synth_cc(synth_.get(), channel, kReverbController, room * kMaxController);
    fluid_synth_pitch_wheel_sens(synth_.get(), channel, kBendSemitones);
    Bend(channel, 0);
    fluid_synth_noteon(synth_.get(), channel, note.key, note.velocity);
    // A key for which the instrument has no sample starts no voice, so the voices are searched.
    if (!IsSounding(channel)) {
      throw std::runtime_error(fmt::format("the note at {:.2f} s is out of range for its instrument ({})",
                                           note.start, InstrumentName(channel)));
    }
  }

  // 12 semitones give 8192 + 12 / 24 * 8191, which is 12287 as an integer.
  void Bend(int channel, double semitones) {
    fluid_synth_pitch_bend(synth_.get(), channel,
                           kBendCentre + semitones / kBendSemitones * (kBendCentre - 1));
  }

  void Release(int channel, const Note& note) { fluid_synth_noteoff(synth_.get(), channel, note.key); }

  // Renders whole blocks, so an event takes effect at the first block boundary not before its
  // time: for 100 the sound grows to 128 samples. Does nothing when the sound is already that
  // long.
  void PlayUntil(size_t end, Pcm& sound) {
    std::array<float, kBlock> left, right;
    while (sound.size() < end) {
      fluid_synth_write_float(synth_.get(), kBlock, left.data(), 0, 1, right.data(), 0, 1);
      for (size_t i = 0; i < kBlock; ++i) sound.push_back(left[i] + right[i]);
    }
  }

 private:
  bool IsSounding(int channel) const {
    std::vector<fluid_voice_t*> voices(fluid_synth_get_polyphony(synth_.get()));
    fluid_synth_get_voicelist(synth_.get(), voices.data(), voices.size(), -1);
    return std::ranges::any_of(voices, [channel](const fluid_voice_t* voice) {
      return voice && fluid_voice_get_channel(voice) == channel;
    });
  }

  const char* InstrumentName(int channel) const {
    fluid_preset_t* preset = fluid_synth_get_channel_preset(synth_.get(), channel);
    return preset ? fluid_preset_get_name(preset) : "none";
  }

  // Declared before the synth, and so destroyed after it: the synth uses these settings as long as
  // it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr,
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

// Each value is reached at the end of its step, and the first step leaves from 0. For {2, -1} at
// 0.75 the place is 1.5, halfway from 2 to -1, which is 0.5. The glide must not be empty and
// progress must stay below 1, or the index runs past the end.
double GlideAt(const std::vector<int>& glide, double progress) {
  const double place = progress * glide.size();
  const auto step = static_cast<size_t>(place);
  return std::lerp(step == 0 ? 0 : glide[step - 1], glide[step], place - step);
}

}  // namespace

Pcm PlayNotes(const std::vector<Note>& notes, double room) {
  std::multimap<size_t, const Note*> byStart;
  for (const Note& note : notes) byStart.emplace(Samples(note.start), &note);

  Synth synth;
  // Entries with equal times keep the order in which they were added, so a note is pressed before
  // its first bend, and a note that ends where another starts is released first.
  std::multimap<size_t, std::function<void()>> events;
  int channel = 0;
  for (const auto& entry : byStart) {
    const Note& note = *entry.second;
    const size_t start = entry.first;
    const size_t length = Samples(note.length);
    // Notes take turns at the channels, so that a glide bends no note but its own.
    channel = (channel + 1) % kChannels;
    // The channel is copied because it changes with each note; the rest is captured by reference
    // and outlives the queue.
    events.emplace(start, [&, channel] { synth.Press(channel, note, room); });
    for (size_t played = 0; played < length && !note.glide.empty(); played += kBlock) {
      const double semitones = GlideAt(note.glide, static_cast<double>(played) / length);
      events.emplace(start + played, [&, channel, semitones] { synth.Bend(channel, semitones); });
    }
    events.emplace(start + length, [&, channel] { synth.Release(channel, note); });
  }

  Pcm sound;
  for (const auto& [time, event] : events) {
    synth.PlayUntil(time, sound);
    event();
  }
  synth.PlayUntil(sound.size() + Samples(kTailSeconds), sound);
  TrimEnd(sound, kTailDecibels);
  return sound;
}

}  // namespace starpath::bake
