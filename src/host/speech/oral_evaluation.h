#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace starpath {

// Listens to a child saying a word, keeps the recording and scores it, all on this machine. Start and Stop
// are for the main thread; the answers go to `answer`, from whichever thread has them.
class OralEvaluation {
 public:
  // A method of the receiver object, and its text.
  using Answer = std::function<void(const std::string& method, const std::string& text)>;

  // Below the save folder. Only the newest recordings are kept.
  static constexpr auto kFolder = "Recordings";
  static constexpr size_t kKept = 8;

  explicit OralEvaluation(Answer answer);
  OralEvaluation(const OralEvaluation&) = delete;
  ~OralEvaluation();

  // Listens, and answers VolumeChangedCallback with "quiet", "speaking" or "loud" whenever the last tenth
  // of a second falls into another of them. Without a microphone it logs why, and nothing comes. Whatever
  // was heard before an earlier start is dropped.
  void Start(const std::string& word);
  // Ends the listening, and then on a worker answers LocalAudiosCallback with the address of the MP3
  // recording and StopOralEvaluationCallback with its score, from 0 to 100, against the word of the start.
  // Without a score the log says why.
  void Stop();

  // How loud a tenth of a second is, as one of the three names.
  static const char* Level(std::span<const int16_t> sound);

 private:
  struct Listening;
  struct Judge;

  std::shared_ptr<Judge> judge_;  // Shared with the workers, which may outlive this.
  std::unique_ptr<Listening> listening_;
};

}  // namespace starpath
