// The microphone is SDL's disk driver, which reads a file of raw samples in real time and hears silence
// after its end.
#include "host/speech/oral_evaluation.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>

#include "core/host/host_activity.h"
#include "engine/audio/sound_file.h"
#include "engine/jobs/jobs.h"
#include "engine/settings/stored_settings.h"
#include "host/speech/word_scorer.h"
#include "menu/router/english_helper.h"
#include "support/stage.h"
#include "support/voice.h"

namespace starpath {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr int kRate = WordScorer::kSampleRate;

// What the evaluation answers, from whichever thread.
class Answers {
 public:
  // The taker holds a pointer to this object, so it must outlive each evaluation that was given
  // one. Here it is a member of the fixture, while the evaluations are locals of the tests and go
  // first.
  OralEvaluation::Answer Taker() {
    return [this](const std::string& method, const std::string& text) {
      const std::lock_guard lock(mutex_);
      answers_[method].push_back(text);
      changed_.notify_all();
    };
  }

  // Returns a copy made under the lock, so a test can look through it while answers still come in.
  // A method that has never answered gives an empty list.
  std::vector<std::string> Of(const std::string& method) {
    const std::lock_guard lock(mutex_);
    return answers_[method];
  }

  // Until the microphone has heard its first block since the last call.
  void WaitForALevel() {
    std::unique_lock lock(mutex_);
    // Compares counts, so a level that came before this call is not missed: with one used up
    // earlier and two in the list, it returns at once. The limit makes a silent microphone fail
    // the test instead of hanging it.
    const bool heard = changed_.wait_for(lock, std::chrono::seconds(30), [this] {
      return answers_["VolumeChangedCallback"].size() > levels_;
    });
    if (!heard) throw std::runtime_error("The microphone heard nothing");
    levels_ = answers_["VolumeChangedCallback"].size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::vector<std::string>> answers_;
  size_t levels_ = 0;
};

class OralEvaluationTest : public ::testing::Test {
 protected:
  OralEvaluationTest() {
    // SDL takes its driver and the disk driver's files from these variables, so they are set
    // before a test body runs. They belong to the whole process, so the destructor removes them
    // for the tests that follow.
    setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/true);
    setenv("SDL_DISKAUDIOFILEIN", microphone_.c_str(), true);
    setenv("SDL_DISKAUDIOFILE", (folder_ / "speaker.raw").c_str(), true);
  }
  ~OralEvaluationTest() override {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) unsetenv(name);
  }

  void Hear(const std::vector<int16_t>& sound) { Voice::WriteRaw(microphone_, sound); }

  // A quiet room's hiss: a fifth of a second, 53 dB below the loudest sound.
  static std::vector<int16_t> Hiss() {
    std::vector<int16_t> hiss(kRate / 5);
    uint32_t seed = 7;
    for (int16_t& sample : hiss) {
      // The fixed seed gives the same hiss on every run, and the unsigned product simply wraps
      // round. The top eight bits less 128 give -128 to 127: the first seed becomes 1025555898,
      // whose top byte is 61, so the first sample is -67. The root mean square is about 74 of
      // 32768, hence the 53 dB.
      seed = seed * 1664525 + 1013904223;
      sample = static_cast<int16_t>(static_cast<int>(seed >> 24) - 128);
    }
    return hiss;
  }

  // Hears one block of what the microphone says, and stops.
  void RecordABlock(OralEvaluation& evaluation, const std::string& word) {
    evaluation.Start(word);
    // Without this wait, Stop could come before any sound was heard. Stop leaves work to the jobs,
    // so the answers are complete only once those are idle.
    answers_.WaitForALevel();
    evaluation.Stop();
    Jobs::WaitUntilIdle();
  }

  fs::path Recordings() const { return stage_.DataFolder() / OralEvaluation::kFolder; }

  Stage stage_;
  TempFolder folder_;
  fs::path microphone_ = folder_ / "microphone.raw";
  Answers answers_;
};

// Through the router and the receiver of the app, as a level asks for it.
TEST_F(OralEvaluationTest, AWordSaidBetweenStartAndStopIsKeptAsMp3AndScoresAboveSeventyFive) {
  const std::vector<int16_t> said = Voice::ReadRaw(Voice::Say({"cat"}, folder_.Path()).front());
  Hear(said);
  std::vector<std::string> levels, heard;
  stage_.Set(R"({"name": "NativeCallbackReceiver", "components": [{"class": "NativeCallbackReceiver"}]})");
  StoredSettings::SetString("TargetWord", "cat");
  EnglishHelper::StartOralEvaluationTest([&](const std::string& score) { heard.push_back("score " + score); },
                                         [&](const std::string& path) { heard.push_back("audio " + path); },
                                         [&](const std::string& level) { levels.push_back(level); });

  // The word has been heard when the level falls back to quiet after it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // It may be quiet before the word too, so quiet counts only once "speaking" has been seen. That
  // check also comes first because back() needs a list that is not empty.
  while (std::ranges::count(levels, "speaking") == 0 || levels.back() != "quiet") {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << ::testing::PrintToString(levels);
    stage_.Step();
  }
  EnglishHelper::StopOralEvaluation();
  stage_.Step(2);

  EXPECT_THAT(levels, Each(::testing::AnyOf("quiet", "speaking", "loud")));
  EXPECT_EQ(std::ranges::adjacent_find(levels), levels.end()) << "a level is sent only when it changes";
  const fs::path file = Recordings() / "1-cat.mp3";
  ASSERT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
  EXPECT_EQ(heard[0], "audio file://" + file.string());
  ASSERT_THAT(heard[1], StartsWith("score "));
  EXPECT_GT(std::stoi(heard[1].substr(6)), 75);
  std::cout << heard[1] << ", " << SoundFile::Measure(ReadFile(file)) << " s\n";

  // From the start to the end of the voice, which Festival follows with a pause.
  const auto end = std::ranges::find_if(said.rbegin(), said.rend(),
                                        [](int16_t sample) { return std::abs(sample) > 1000; });
  const float seconds = static_cast<float>(said.rend() - end) / kRate;
  const Bytes mp3 = ReadFile(file);
  EXPECT_THAT(SoundFile::Measure(mp3), AllOf(::testing::Ge(seconds), ::testing::Le(seconds + 2)));
  const Samples decoded = SoundFile::Decode(mp3);
  double sum = 0;
  for (const int16_t sample : decoded) sum += static_cast<double>(sample) * sample;
  // Hiss() has a root mean square of about 74, so a recording of nothing but such quiet fails. An
  // empty one fails too, for 0.0 / 0 is not a number and no comparison with it holds.
  EXPECT_GT(std::sqrt(sum / decoded.size()), 300) << "the word is in it";
}

TEST_F(OralEvaluationTest, SilenceScoresNoHigherThanSeventyFiveAndOnlyTheEightNewestRecordingsRemain) {
  Hear(Hiss());
  CreateFolders(Recordings());
  WriteFile(Recordings() / "notes.txt", "not a recording");
  // This leftover must be gone at the end and must not use up the number 1, while the notes must
  // stay.
  WriteFile(Recordings() / "1-old.mp3.new", "left by a crash");
  // The second evaluation must carry on from the files it finds: the first makes 1 to 5, the
  // second 6 to 10, and 1 and 2 are dropped. The names' text order would not do for this, as
  // "10-cat" sorts before "3-cat".
  for (int run = 0; run < 2; ++run) {  // As if the app had started again in between.
    OralEvaluation evaluation(answers_.Taker());
    for (int i = 0; i < 5; ++i) RecordABlock(evaluation, "cat");
  }
  stage_.Step();

  EXPECT_THAT(answers_.Of("VolumeChangedCallback"), Each(std::string("quiet")));
  std::vector<std::string> scores = answers_.Of("StopOralEvaluationCallback");
  EXPECT_THAT(scores, Each(::testing::ResultOf([](const std::string& score) { return std::stoi(score); },
                                               ::testing::Le(75))));
  const std::vector<std::string> addresses = answers_.Of("LocalAudiosCallback");
  ASSERT_EQ(addresses.size(), 10u);
  EXPECT_EQ(addresses.back(), "file://" + (Recordings() / "10-cat.mp3").string());
  std::vector<std::string> remaining;
  for (const auto& entry : fs::directory_iterator(Recordings())) remaining.push_back(entry.path().filename());
  EXPECT_THAT(remaining,
              ::testing::UnorderedElementsAre("notes.txt", "3-cat.mp3", "4-cat.mp3", "5-cat.mp3", "6-cat.mp3",
                                              "7-cat.mp3", "8-cat.mp3", "9-cat.mp3", "10-cat.mp3"));
  // Hiss may get a low score or none, and Each passes on an empty list, so this ties the two
  // together: three scores need seven of these lines.
  EXPECT_EQ(stage_.log.Count("Nothing like speech was heard, so \"cat\" gets no score"),
            10 - std::ssize(scores));
}

TEST_F(OralEvaluationTest, WithoutAMicrophoneTheLogSaysWhyAndNoScoreComesUntilALaterStartFindsOne) {
  OralEvaluation evaluation(answers_.Taker());
  const std::pair<const char*, const char*> kinds[] = {{"disk", "microphone.raw"},  // which is missing
                                                       {"nowhere", "nowhere"}};
  for (const auto& [driver, reason] : kinds) {
    setenv("SDL_AUDIODRIVER", driver, true);
    // The log keeps the lines of the earlier round, so the count is compared with the one before:
    // 1 after the first driver, 2 after the second.
    const int before = stage_.log.Count("No microphone, so \"cat\" gets no score: ");
    evaluation.Start("cat");
    evaluation.Stop();
    Jobs::WaitUntilIdle();
    stage_.Step();
    EXPECT_EQ(stage_.log.Count("No microphone, so \"cat\" gets no score: "), before + 1) << driver;
    EXPECT_EQ(stage_.log.Count(reason), 1) << driver;
  }
  EXPECT_THAT(answers_.Of("LocalAudiosCallback"), IsEmpty());
  EXPECT_THAT(answers_.Of("VolumeChangedCallback"), IsEmpty());

  setenv("SDL_AUDIODRIVER", "disk", true);
  // The same evaluation is used again, so each Start must look for a microphone afresh. The failed
  // starts used up no number, as this recording is 1.
  Hear(Hiss());
  RecordABlock(evaluation, "cat");
  EXPECT_THAT(answers_.Of("LocalAudiosCallback"), Contains(EndsWith("/1-cat.mp3")));
}

TEST_F(OralEvaluationTest, AStopWithoutAStartAndAStartThatDropsAnUnfinishedOneGiveOneRecordingOfTheLastWord) {
  Hear(Hiss());
  OralEvaluation evaluation(answers_.Taker());
  evaluation.Stop();
  Jobs::WaitUntilIdle();
  evaluation.Start("zebra");
  answers_.WaitForALevel();
  // This starts "bee" while "zebra" is still being recorded. "bee" gets the number 1, so the
  // dropped recording must not take one.
  RecordABlock(evaluation, "bee");
  evaluation.Stop();
  Jobs::WaitUntilIdle();
  EXPECT_THAT(answers_.Of("LocalAudiosCallback"), ::testing::ElementsAre(EndsWith("/1-bee.mp3")));
  EXPECT_EQ(stage_.log.Count("Nothing was being recorded"), 2);
}

// The word comes from the stored settings.
TEST_F(OralEvaluationTest, AWordOutsideTheCourseIsKeptUnderItsLettersAloneAndLoggedAsAnError) {
  Hear(Hiss());
  OralEvaluation evaluation(answers_.Taker());
  // The dots, the slashes and the space are dropped and the capital is made small, so the file
  // lands in the recordings folder itself. The recording is kept, but no score is answered.
  RecordABlock(evaluation, "../Cater pillar/");
  stage_.Step();
  EXPECT_THAT(answers_.Of("LocalAudiosCallback"),
              ::testing::ElementsAre("file://" + (Recordings() / "1-caterpillar.mp3").string()));
  EXPECT_THAT(answers_.Of("StopOralEvaluationCallback"), IsEmpty());
  EXPECT_EQ(stage_.log.TakeErrors("\"../Cater pillar/\" is none of the course's words"), 1);
}

}  // namespace
}  // namespace starpath
