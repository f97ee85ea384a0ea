/*
 * Speaks test sentences with Festival and moves raw samples between files and memory. Say writes
 * one Scheme script for all the texts and runs it through RunOrThrow, and ReadRaw can then load
 * the files it returns.
 */
#include "support/voice.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/base/process.h"
#include "host/speech/word_scorer.h"

namespace starpath::Voice {

std::vector<fs::path> Say(const std::vector<std::string>& texts, const fs::path& folder) {
  std::string script = "(voice_kal_diphone)\n";
  std::vector<fs::path> files;
  for (size_t i = 0; i < texts.size(); ++i) {
    files.push_back(folder / fmt::format("said.{}.raw", i));
    // Each text takes one line of script: it is spoken into u, brought to the scorer's rate and
    // saved without a header, so the file holds nothing but samples.
    script +=
        fmt::format("(set! u (SynthText \"{}\")) (utt.wave.resample u {}) (utt.save.wave u \"{}\" 'raw)\n",
                    texts[i], WordScorer::kSampleRate, files.back().string());
  }
  WriteFile(folder / "say.scm", script);
  RunOrThrow({"festival", "--batch", (folder / "say.scm").string()});
  return files;
}

std::vector<int16_t> ReadRaw(const fs::path& file) {
  const Bytes bytes = ReadFile(file);
  // The division drops an odd last byte: 5 bytes give 2 samples, and only 4 bytes are copied.
  std::vector<int16_t> sound(bytes.size() / sizeof(int16_t));
  std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(int16_t));
  return sound;
}

void WriteRaw(const fs::path& file, const std::vector<int16_t>& sound) {
  WriteFile(file, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(int16_t)});
}

void RunOrThrow(const std::vector<std::string>& command) {
  const ProgramResult result = RunProgram(command);
  if (result.exitCode != 0) throw std::runtime_error(result.output);
}

}  // namespace starpath::Voice
