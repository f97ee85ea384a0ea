#include "host/speech/oral_evaluation.h"

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "core/files/path_helper.h"
#include "engine/audio/microphone.h"
#include "engine/audio/sound_file.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"
#include "host/speech/course_words.h"

namespace starpath {
namespace {

constexpr int kRate = WordScorer::kSampleRate;
constexpr size_t kBlock = kRate / 20;
constexpr size_t kLevelWindow = kRate / 10;
// A word takes a few seconds at most; a microphone left open is not kept for ever.
constexpr size_t kLongest = 30 * kRate;

// The root mean square of 16-bit samples: a quiet room lies well below the first, speech at arm's length
// between the two (about -36 and -12 dB below the loudest sound).
constexpr double kSpeaking = 500;
constexpr double kLoud = 8000;
// The names of the sound-wave figures' animations. Level gives these very pointers, so that they compare.
constexpr const char* kQuiet = "quiet";
constexpr const char* kSpeakingLevel = "speaking";
constexpr const char* kLoudLevel = "loud";

// The number of a recording's file, "12-cat.mp3", or of its unfinished companion, "12-cat.mp3.new".
std::optional<uint64_t> NumberOf(const std::string& name, bool& unfinished) {
  unfinished = name.ends_with(".mp3.new");
  if (!unfinished && !name.ends_with(".mp3")) return std::nullopt;
  uint64_t number = 0;
  const auto [rest, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (failure != std::errc() || (*rest != '.' && *rest != '-')) return std::nullopt;
  return number;
}

// Writes the recording under the next number, and deletes all but the newest few.
fs::path Keep(const fs::path& folder, const std::string& spelt, const Bytes& mp3) {
  CreateFolders(folder);
  std::error_code failure;  // A file that cannot be deleted is tried again the next time.
  std::map<uint64_t, fs::path> kept;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    bool unfinished = false;
    const std::optional<uint64_t> number = NumberOf(entry.path().filename().string(), unfinished);
    if (number && unfinished) {
      fs::remove(entry.path(), failure);  // Left by a crash.
    } else if (number) {
      kept[*number] = entry.path();
    }
  }
  const uint64_t next = kept.empty() ? 1 : kept.rbegin()->first + 1;
  fs::path file = folder / fmt::format("{}{}{}.mp3", next, spelt.empty() ? "" : "-", spelt);
  ReplaceFile(file, mp3);
  kept[next] = file;
  while (kept.size() > OralEvaluation::kKept) {
    fs::remove(kept.begin()->second, failure);
    kept.erase(kept.begin());
  }
  return file;
}

}  // namespace

struct OralEvaluation::Listening {
  Listening(std::string word_, Answer answer_) : word(std::move(word_)), answer(std::move(answer_)) {}

  // On the device's thread, until the microphone closes.
  void Hear(std::span<const int16_t> block) {
    heard.insert(heard.end(), block.begin(), block.begin() + std::min(block.size(), kLongest - heard.size()));
    recent.insert(recent.end(), block.begin(), block.end());
    if (recent.size() > kLevelWindow) recent.erase(recent.begin(), recent.end() - kLevelWindow);
    const char* now = Level(recent);
    if (now == level) return;
    level = now;
    answer("VolumeChangedCallback", now);
  }

  std::string word;
  Answer answer;
  Samples heard, recent;
  const char* level = nullptr;
  std::optional<Microphone> microphone;  // Last, so that it closes first.
};

// One evaluation at a time, which keeps both the scorers and the numbers of the files to one thread.
struct OralEvaluation::Judge {
  explicit Judge(Answer answer_) : answer(std::move(answer_)) {}

  void Evaluate(const std::string& word, const Samples& sound, const fs::path& folder) {
    const std::lock_guard lock(mutex);
    const std::string spelt = CourseWords::Spelling(word);
    try {
      const fs::path file = Keep(folder, spelt, SoundFile::EncodeMp3(sound, kRate));
      answer("LocalAudiosCallback", PathHelper::AddFileProtocol(file.string()));
    } catch (const std::exception& error) {
      Log::Warning("The recording of \"{}\" is not kept: {}", word, error.what());
    }
    const CourseWords::Set& set = CourseWords::SetFor(spelt);
    const WordScorer::Word* target = set.Find(spelt);
    if (!target) return Log::Error("\"{}\" is none of the course's words, so it gets no score", word);
    std::optional<int> score;
    try {
      // It takes a while to load, and some 60 MB to keep: a test asks for one set only.
      if (scorerOf != &set) {
        scorer.reset();
        scorerOf = nullptr;
        scorer = std::make_unique<WordScorer>(set.Heard());
        scorerOf = &set;
      }
      score = scorer->Score(sound, target->text);
    } catch (const std::exception& error) {
      return Log::Error("\"{}\" gets no score: {}", word, error.what());
    }
    if (!score) return Log::Info("Nothing like speech was heard, so \"{}\" gets no score", word);
    answer("StopOralEvaluationCallback", std::to_string(*score));
  }

  Answer answer;
  std::mutex mutex;
  std::unique_ptr<WordScorer> scorer;
  const CourseWords::Set* scorerOf = nullptr;
};

OralEvaluation::OralEvaluation(Answer answer) : judge_(std::make_shared<Judge>(std::move(answer))) {}

OralEvaluation::~OralEvaluation() = default;

void OralEvaluation::Start(const std::string& word) {
  if (listening_)
    Log::Info("Listening anew, so the unfinished recording of \"{}\" is dropped", listening_->word);
  listening_.reset();
  auto listening = std::make_unique<Listening>(word, judge_->answer);
  try {
    listening->microphone.emplace(kRate, kBlock, [to = listening.get()](auto block) { to->Hear(block); });
  } catch (const std::exception& error) {
    return Log::Warning("No microphone, so \"{}\" gets no score: {}", word, error.what());
  }
  listening_ = std::move(listening);
}

void OralEvaluation::Stop() {
  if (!listening_) return Log::Info("Nothing was being recorded, so nothing is scored");
  const std::unique_ptr<Listening> done = std::move(listening_);
  done->microphone.reset();
  if (done->heard.empty()) return Log::Info("Nothing was heard yet, so \"{}\" gets no score", done->word);
  Jobs::Run([judge = judge_, word = done->word, sound = std::move(done->heard),
             folder = fs::path(PathHelper::GetSaveDirectory()) / kFolder] {
    judge->Evaluate(word, sound, folder);
  });
}

const char* OralEvaluation::Level(std::span<const int16_t> sound) {
  double sum = 0;
  for (const int16_t sample : sound) sum += static_cast<double>(sample) * sample;
  const double loudness = sound.empty() ? 0 : std::sqrt(sum / sound.size());
  return loudness < kSpeaking ? kQuiet : loudness < kLoud ? kSpeakingLevel : kLoudLevel;
}

}  // namespace starpath
