#include "bake/sound/english.h"

#include <fmt/core.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "bake/sound/sound_file.h"
#include "engine/base/process.h"
#include "engine/base/temp_folder.h"

namespace starpath::bake {
namespace {

constexpr double kSentenceSpeed = 0.8;
constexpr double kWordSpeed = 0.68;
constexpr double kBackgroundDecibels = 48;  // Between a weak "f" and the hum of the pauses.

constexpr const char* kScript = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (cons '("-r" {speed}) hts_engine_params))
(define (pronounce word phonemes)
  (lex.add.entry (list word nil (lex.syllabify.phstress (read-from-string phonemes)))))
{lexicon}
(utt.save.wave (utt.wave.resample (SynthText {text}) {rate}) {file} 'riff)
)scheme";

std::string Quoted(const std::string& text) {
  return (std::ostringstream() << std::quoted(text)).str();
}

// The voice is dull, and its consonants are faint beside its vowels.
void Brighten(Pcm& speech) {
  constexpr float kTreble = 1.5f;
  float previous = 0;
  for (float& sample : speech) {
    const float change = sample - previous;
    previous = sample;
    sample += kTreble * change;
  }
}

// Halves the differences in level between the loudest moment and those up to about 30 dB below it.
void EvenOut(Pcm& speech) {
  constexpr float kFloor = 0.03f;
  constexpr float kDecay = 1 - 1.0f / Samples(0.025);
  const float peak = Peak(speech);
  Pcm envelope(speech.size());
  // Once each way, so that the gain is already down when a loud sound arrives.
  float level = 0;
  for (size_t i = 0; i < speech.size(); ++i)
    envelope[i] = level = std::max(std::abs(speech[i]), level * kDecay);
  for (size_t i = speech.size(); i-- > 0;) {
    level = std::max(envelope[i], level * kDecay);
    speech[i] /= std::sqrt(level / peak + kFloor);
  }
}

}  // namespace

Pcm SpeakEnglish(const std::string& text, const Lexicon& lexicon) {
  std::string entries;
  for (const auto& [word, phonemes] : lexicon) {
    entries += fmt::format("(pronounce {} {})\n", Quoted(word), Quoted("(" + phonemes + ")"));
  }
  const double speed = text.find(' ') == std::string::npos ? kWordSpeed : kSentenceSpeed;
  const TempFolder folder;
  const fs::path script = folder / "speak.scm";
  const fs::path wave = folder / "speech.wav";
  WriteFile(script, fmt::format(kScript, fmt::arg("speed", speed), fmt::arg("lexicon", entries),
                                fmt::arg("text", Quoted(text)), fmt::arg("rate", kSampleRate),
                                fmt::arg("file", Quoted(wave))));
  if (const ProgramResult result = RunProgram({"festival", "--batch", script}); result.exitCode != 0) {
    const std::string firstLine = result.output.substr(0, result.output.find('\n'));
    throw std::runtime_error(fmt::format("Festival cannot say \"{}\": {}", text, firstLine));
  }
  Pcm speech = ReadSound(wave);
  Brighten(speech);
  TrimStart(speech, kBackgroundDecibels);
  TrimEnd(speech, kBackgroundDecibels);
  if (Peak(speech) > 0) EvenOut(speech);
  return speech;
}

}  // namespace starpath::bake
