#pragma once

#include <string>
#include <vector>

#include "support/player.h"

namespace starpath {

// What a child does in each kind of module, from its first scene to the end that leads on, by touches alone.
// Each returns once the module has finished; the scene that follows is not waited for unless it says so.
namespace modules {

// The clips that have started, in order, for the games that wait for a word to be said.
class Ears : public Referable {
 public:
  Ears();
  // Waits until a clip whose path holds `part` starts after the `from`th clip heard, and returns its path.
  std::string Hears(Stage& stage, const std::string& part, size_t from) const;
  size_t Count() const { return heard_.size(); }

 private:
  std::vector<std::string> heard_;
};

// A lesson: each target touched once it has come up, while the film waits for it.
void Lesson(Stage& stage, Player& player, const std::vector<std::string>& targets);
// A letter's lesson: its capital, its small letter and its animal.
void LetterLesson(Stage& stage, Player& player);
// A word's lesson: its animal, then its spelling.
void WordLesson(Stage& stage, Player& player);

// In step drawing: along each row of the outline's checkpoints, a little beyond its ends, until the piece is
// painted.
void Scribble(Player& player);

// A letter's recognising: the cards paged through, its capital picked from three, and the capital and small
// letter written. Ends as the reward comes.
void Recognise(Stage& stage, Player& player, char letter);
// In recognising, the cards paged through and the capital picked from three. Ends as the writing begins.
void ChooseTheLetter(Stage& stage, Player& player, char letter);
// A letter's song, heard out to the reward.
void Song(Stage& stage, Player& player);
// A letter's practise: the capital and small letter written, the capitals dragged into their small letters'
// pools, and the card rubbed away. Ends as the card is gone.
void LetterPractise(Stage& stage, Player& player, char letter);

// A word's practise: its animal picked at each name that is said, the word written, the animals counted, and
// the card over its animal rubbed away. Ends with the stars. The names are listened for from the `from`th
// clip heard, which is where the practise began.
void WordPractise(Stage& stage, Player& player, const Ears& ears, size_t from, const std::string& word);
// A word's spelling: each letter's tile dragged into its slot.
void Spelling(Stage& stage, Player& player, const std::string& word);
// A word's step drawing, every piece painted, and its word said or its time to speak let run out; or its
// colouring book, every part filled with a colour of its own, and finished. Ends where the module leaves for
// its stars.
void Drawing(Stage& stage, Player& player, const std::string& word);

// A digit's course from its box: the walk-in, its game, the cards, and the reward scene with its pieces and
// toys. Ends as the reward scene has left.
void NumberCourse(Stage& stage, Player& player, int digit);

// The test that the list of tests opens: every question answered right, every reading said, handed in and
// finished. Ends back at the list.
void Test(Stage& stage, Player& player);

}  // namespace modules
}  // namespace starpath
