/*
 * Checks decoding, timing and mixing of sound against tones whose samples are known in advance.
 * The tones are made by ffmpeg and stored as assets, sources in a scene play them, and an Ear in
 * place of a sound card renders one step of samples for each step of the stage. Most checks
 * compare peaks, since a tone has a peak of 0.5 and volumes simply multiply it. The ear must be
 * plugged in before anything is listened to.
 */
#include <numbers>

#include "ear.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/process.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatNear;

constexpr int kSamplesPerStep = kMixRate / Time::kStepsPerSecond;
// A 440 Hz tone at half of full scale moves by up to 0.031 from one sample to the next.
constexpr float kSmoothTone = 0.05f;

// The extension decides which format ffmpeg writes. With two channels both carry the same wave, so
// mixing them down to one leaves the level at 0.5.
Bytes Tone(const std::string& extension, float seconds, int rate = kMixRate, int channels = 1) {
  const TempFolder folder;
  const fs::path file = folder / ("tone" + extension);
  const std::string wave = "0.5*sin(440*2*PI*t)";
  const std::string source =
      fmt::format("aevalsrc={}:s={}:d={}", channels == 1 ? wave : wave + "|" + wave, rate, seconds);
  RunProgram({"ffmpeg", "-f", "lavfi", "-i", source, "-q:a", "4", file});
  return ReadFile(file);
}

// The sound must not be empty, as the largest element of an empty range is undefined.
float Peak(std::span<const float> sound) {
  return std::max(std::ranges::max(sound), -std::ranges::min(sound));
}

// Finds clicks: a wave that is cut off or set in abruptly jumps further between neighbouring
// samples than the tone itself does. Fewer than two samples give 0.
float BiggestJump(std::span<const float> sound) {
  float jump = 0;
  for (size_t i = 1; i < sound.size(); ++i) jump = std::max(jump, std::abs(sound[i] - sound[i - 1]));
  return jump;
}

class AudioTest : public PlayTest {
 protected:
  AudioClipPtr Add(const std::string& name, std::string_view bytes) {
    stage.AddAsset(name, bytes);
    return Assets::Load<AudioClip>(name);
  }

  // Decoded beforehand, so that tones which start a tenth of a second apart are sure to be in phase.
  AudioClipPtr AddTone(const std::string& name) {
    AudioClipPtr clip = Add(name, Tone(".ogg", 3));
    stage.WaitUntil([&] { return clip->DecodedSamples() != nullptr; });
    return clip;
  }

  // The fields are pasted in right behind the class name, so a text that is not empty has to begin
  // with a comma.
  AudioSource& SetSource(std::string_view fields = "") {
    stage.Set(fmt::format(R"({{"name": "source", "components": [{{"class": "AudioSource" {}}}]}})", fields));
    return Named<AudioSource>("source");
  }

  // The peak once the ramps are over.
  float Level() {
    ear.Listen(0.05f);
    return Peak(ear.Listen(0.05f));
  }

  Ear ear{stage};
};

TEST_F(AudioTest, EachFormatKeepsItsLengthPitchAndLevel) {
  const struct {
    std::string extension;
    int rate, channels;
  } cases[] = {{".ogg", kMixRate, 1}, {".mp3", kMixRate, 1}, {".mp3", 48000, 2}, {".wav", 16000, 1}};
  for (const auto& [extension, rate, channels] : cases) {
    SCOPED_TRACE(fmt::format("{} at {} Hz", extension, rate));
    const Bytes encoded = Tone(extension, 0.5f, rate, channels);
    EXPECT_FLOAT_EQ(AudioClip::FromBytes(encoded)->Length(), 0.5f);
    const Samples samples = SoundFile::Decode(encoded);
    // Half a second gives kMixRate / 2 samples whatever the rate and channels of the file, because
    // decoding converts to one channel at the mixing rate.
    ASSERT_EQ(samples.size(), kMixRate / 2);
    // The first and last 1000 samples are left out, where lossy formats may stray from the wave.
    for (size_t i = 1000; i < samples.size() - 1000; i += 37) {
      const double expected = 0.5 * std::sin(440 * 2 * std::numbers::pi * i / kMixRate);
      ASSERT_NEAR(samples[i] / double{INT16_MAX}, expected, 0.03) << i;
    }
  }
}

TEST_F(AudioTest, ABadClipGivesOneErrorAndNothingElse) {
  const Bytes ogg = Tone(".ogg", 3);
  const Bytes mp3 = Tone(".mp3", 3);
  // Besides files that are damaged or cut, there is a playlist, whose entry must not be opened,
  // and a sound in a format other than its name says.
  const std::pair<std::string, Bytes> cases[] = {
      {"empty.ogg", ""},
      {"playlist.mp3", "#EXTM3U\nfile:///etc/passwd\n"},
      {"headless.ogg", ogg.substr(0, 200)},
      {"cut.ogg", ogg.substr(0, ogg.size() - 500)},
      {"junk.mp3", mp3.substr(0, 60) + Bytes(5000, 'x')},
      {"other.ogg", Tone(".aiff", 0.1f)},
  };
  ear.PlugIn();
  AudioSource& source = SetSource();
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    // Parsing alone reports failure only by its null result, and the decoding libraries must not
    // print either. The one logged error comes from loading by name, and playing the clip adds no
    // second.
    EXPECT_EQ(AudioClip::FromBytes(bytes), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Asks for a loop on purpose: a clip of length 0 must count as ended even so.
    source.PlayClip(Add(name, bytes), /*loop=*/true);
    EXPECT_EQ(source.Clip()->Length(), 0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(stage.log.TakeErrors(name), 1);
  }
}

TEST_F(AudioTest, DamageThatOnlyDecodingFindsLeavesTheTimingAlone) {
  Bytes ogg = Tone(".ogg", 5);
  // Overwrites 20 bytes two thirds of the way in and keeps the size. Start and end stay whole, so
  // the clip loads with its full 5 seconds and the damage shows only when the sound is decoded.
  ogg.replace(ogg.size() * 2 / 3, 20, 20, 'x');
  ear.PlugIn();
  AudioSource& source = SetSource();
  source.SetClip(Add("holed.ogg", ogg));
  // Two rounds, but one error in all: the damage is not reported again on the second play.
  for (int round = 0; round < 2; ++round) {
    source.Play();
    EXPECT_FLOAT_EQ(stage.WaitUntil([&] { return !source.IsPlaying(); }), 5);
  }
  EXPECT_EQ(stage.log.TakeErrors("holed.ogg"), 1);
}

TEST_F(AudioTest, TimeFollowsTheStepsWithADeviceOrWithout) {
  const AudioClipPtr clip = Add("tone.ogg", Tone(".ogg", 1));
  // The round without a device has to come first. Both share one clip, and the last check of the
  // round expects it not to be decoded until there is a device to play it on.
  for (const bool device : {false, true}) {
    SCOPED_TRACE(device);
    if (device) ear.PlugIn();
    AudioSource& source = SetSource();
    const auto timeLeft = [&] { return stage.WaitUntil([&] { return !source.IsPlaying(); }); };
    source.PlayClip(clip);
    EXPECT_FLOAT_EQ(timeLeft(), 1);
    source.SetLoop(true);
    source.Resume();
    EXPECT_FALSE(source.IsPlaying()) << "what has ended stays so";

    source.Play();
    // 2.25 s of a one-second loop leave the position at 0.25. The pause adds nothing, 1.5 s more
    // lead to 0.75 within a pass, and with the loop off the remaining 0.25 s play out.
    stage.Wait(2.25f);
    source.Pause();
    stage.Wait(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlayTime(), 0.25f);
    source.Resume();
    stage.Wait(1.5f);
    source.SetLoop(false);
    EXPECT_FLOAT_EQ(timeLeft(), 0.25f);
    EXPECT_EQ(clip->DecodedSamples() != nullptr, device);
  }
}

TEST_F(AudioTest, ASourceLoopsPausesAndStopsWithoutAClick) {
  // A quarter of a second holds 110 whole cycles of 440 Hz, so the seam of the loop has no jump of
  // its own.
  Add("tone.wav", Tone(".wav", 0.25f));
  ear.PlugIn();
  AudioSource& source = SetSource(R"(, "clip": "tone.wav", "loop": true)");
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { source.Play(); }, 0.5f},   {[&] { source.Pause(); }, 0},
      {[&] { source.Resume(); }, 0.5f}, {[&] { source.SetVolume(0.5f); }, 0.25f},
      {[&] { source.Stop(); }, 0},
  };
  std::vector<float> all;
  for (const auto& [change, level] : changes) {
    change();
    // 0.62 s is no whole number of laps, so each change falls inside one. Only the last step is
    // measured for level, when the ramp is over, but all samples are kept to look for clicks
    // across the changes.
    const std::vector<float> heard = ear.Listen(0.62f);
    EXPECT_NEAR(Peak(std::span(heard).last(kSamplesPerStep)), level, 0.01) << all.size();
    all.insert(all.end(), heard.begin(), heard.end());
  }
  EXPECT_LT(BiggestJump(all), kSmoothTone);
  const int lap = kMixRate / 4;
  // The second lap has to equal the first sample by sample, so neither the start nor the seam may
  // be faded.
  EXPECT_TRUE(std::equal(&all[0], &all[lap], &all[lap]));
}

TEST_F(AudioTest, SwitchingOffSilencesAndOnlyPlayOnEnableComesBack) {
  const AudioClipPtr clip = AddTone("tone.ogg");
  const AudioClipPtr over = AddTone("over.ogg");
  std::vector<std::string> started;
  Audio::OnClipStarted().Add(&stage.log, [&](const AudioClip& what) { started.push_back(what.Path()); });
  ear.PlugIn();
  AudioSource& source = SetSource(R"(, "clip": "tone", "volume": 0.5, "playOnEnable": true)");
  EXPECT_NEAR(Level(), 0.25, 0.02);
  source.PlayOneShot(over, 0.5f);
  // A one-shot is scaled by its source's volume too: 0.5 * 0.5 * 0.5 = 0.125 on top of 0.25. The
  // peaks add up because 0.1 s is 44 whole cycles.
  EXPECT_NEAR(Level(), 0.375, 0.02);

  source.SetEnabled(false);
  // Playing while switched off is neither heard nor announced. Switching on then starts the clip
  // through playOnEnable, and the one-shot does not return, so the level is 0.25 and not 0.375.
  source.Play();
  EXPECT_EQ(Level(), 0);
  source.SetEnabled(true);
  EXPECT_NEAR(Level(), 0.25, 0.02);

  source.playOnEnable = false;
  source.Object()->SetActive(false);
  source.Object()->SetActive(true);
  EXPECT_EQ(Level(), 0);
  EXPECT_THAT(started, ElementsAre("tone.ogg", "over.ogg", "tone.ogg"));
}

// Sounds as its scene comes up, through a source that has not been created yet and without one.
struct Fanfare : Component {
  void OnCreate() override {
    Object()->Get<AudioSource>()->Play();
    Audio::PlayOnce(Assets::Load<AudioClip>("long"), 0.5f);
  }
};
STARPATH_REGISTER(Fanfare);

TEST_F(AudioTest, SoundsEndWithTheirSceneButAClickRingsOut) {
  const AudioClipPtr clip = AddTone("long.ogg");
  ear.PlugIn();
  stage.Set(R"({"name": "a", "components": [{"class": "Fanfare"},
                {"class": "AudioSource", "clip": "long", "volume": 0.5}]})");
  // Both sounds start as the scene comes up and are in phase, so 0.5 * 0.5 from each makes 0.5.
  EXPECT_NEAR(Level(), 0.5, 0.03);
  stage.Set();
  EXPECT_EQ(Level(), 0);

  Audio::PlayOnce(Assets::Load<AudioClip>("Audios/ui/tap"));
  stage.Set();
  // Listens at once, where Level would throw away the first 0.05 s of a short sound.
  EXPECT_GT(Peak(ear.Listen(0.1f)), 0.1);
}

TEST(MixerTest, ALoudSumIsTurnedDownRatherThanClipped) {
  const auto tone = std::make_shared<Samples>(SoundFile::Decode(Tone(".wav", 1)));
  Mixer mixer;
  mixer.Start(tone, {.loop = true});
  // With the looped one, four equal tones add up to a peak of 2. Turned down by half they give
  // twice a single tone, which is what the second half of the buffer is compared with, once the
  // gain has settled.
  for (int i = 0; i < 3; ++i) mixer.Start(tone, {});
  std::vector<float> out(kMixRate);
  mixer.Render(out);
  EXPECT_THAT(out, Each(FloatNear(0, 1)));
  for (size_t i = kMixRate / 2; i < out.size(); ++i) {
    ASSERT_NEAR(out[i], 2.0 * (*tone)[i] / INT16_MAX, 0.03) << "it keeps the tone's shape";
  }

  // The three tones without a loop ended with the first second, so the looped one is left alone
  // and must return to its full 0.5.
  for (int second = 0; second < 2; ++second) mixer.Render(out);
  EXPECT_NEAR(Peak(std::span(out).last(kSamplesPerStep)), 0.5, 0.001) << "the level comes back";
}

}  // namespace
}  // namespace starpath
