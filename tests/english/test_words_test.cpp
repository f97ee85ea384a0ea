// What a test asks, what stands beside it, and what its answers earn.
#include "english/testing/test_words.h"

#include <gmock/gmock.h>

#include <set>

namespace starpath {
namespace {

TEST(TestWords, TheTargetDecidesTheKindNumbersFirst) {
  // Word is what remains when a target is neither a number of the test nor a single letter: "11"
  // is made of digits and still counts as a word.
  const std::pair<const char*, TestKind> cases[] = {
      {"10", TestKind::Number}, {"1", TestKind::Number},      {"0", TestKind::Number},
      {"a", TestKind::Letter},  {"z", TestKind::Letter},      {"cat", TestKind::Word},
      {"11", TestKind::Word},   {"queenbee", TestKind::Word},
  };
  for (const auto& [target, kind] : cases) EXPECT_EQ(TestKindOf(target), kind) << target;
  EXPECT_EQ(PagesOf(TestKind::Letter), 6);
  EXPECT_EQ(PagesOf(TestKind::Word), 3);
}

TEST(TestWords, EachSetHoldsItsItemsInOrderWithTheirValues) {
  const WordSet numbers = WordSetOf(TestKind::Number);
  EXPECT_EQ(numbers.items.size(), 10u);
  // Numbers count from 1 but letters from 0, which matters when a step is added to a value to find
  // a distractor.
  EXPECT_EQ(numbers.values.at("1"), 1);
  EXPECT_EQ(numbers.values.at("10"), 10);
  const WordSet letters = WordSetOf(TestKind::Letter);
  EXPECT_EQ(letters.values.at("a"), 0);
  EXPECT_EQ(letters.values.at("z"), 25);
  const WordSet words = WordSetOf(TestKind::Word);
  EXPECT_EQ(words.items.size(), 44u);
  EXPECT_EQ(words.items.front(), "ant");
  EXPECT_EQ(words.values.at("dinosaur"), 44);
  EXPECT_EQ(words.values.at("narwal"), 23);
}

// Every distractor that the steps can give, for the ends of each set.
TEST(TestWords, TheDistractorLiesAFewPlacesOnAndWrapsWithinItsSpan) {
  // Both ends of the steps are included, and the expected set holds the result of each step
  // between them.
  struct Case {
    TestKind kind;
    const char* target;
    int lowest, highest;
    std::set<std::string> expected;
  };
  // The letters wrap after 15 places, not 26: z is 25, so a step of 2 gives 27, which wraps to 12,
  // "m", and a step of 5 gives 30, which wraps to 0, "a". Numbers wrap after 10, with places
  // counted from 0: 10 and 2 make 12, which wraps to place 2, "3".
  const Case cases[] = {
      {TestKind::Letter, "a", 2, 9, {"c", "d", "e", "f", "g", "h", "i", "j"}},
      {TestKind::Letter, "z", 2, 9, {"m", "n", "o", "a", "b", "c", "d", "e"}},
      {TestKind::Letter, "p", 2, 4, {"c", "d", "e"}},
      {TestKind::Number, "10", 2, 3, {"3", "4"}},
      {TestKind::Number, "8", 2, 3, {"1", "2"}},
      {TestKind::Number, "1", 2, 4, {"4", "5", "6"}},
      {TestKind::Word, "dinosaur", 2, 4, {"bear", "bird", "cat"}},
  };
  for (const Case& c : cases) {
    const WordSet set = WordSetOf(c.kind);
    std::set<std::string> found;
    for (int r = c.lowest; r <= c.highest; ++r) found.insert(DistractorOf(set, c.kind, c.target, r));
    EXPECT_EQ(found, c.expected) << c.target;
    EXPECT_FALSE(found.contains(c.target));
  }
  // The result can be empty, so a caller has to be ready for a target without a distractor.
  EXPECT_EQ(DistractorOf(WordSetOf(TestKind::Word), TestKind::Word, "unicorn", 2), "");
}

TEST(TestWords, StarsCountTheRightAnswersAndTheirEntrancesMatch) {
  struct Case {
    TestKind kind;
    int right;
    int stars;
    std::vector<std::string> looks;  // Enter and settle, star by star.
  };
  // Words and numbers earn a star for each right answer, letters one for every two, rounded up,
  // and nobody gets less than one. Five right letters make three stars, the last with the "4", "5"
  // entrance because its pair is incomplete.
  const Case cases[] = {
      {TestKind::Word, 0, 1, {"2", "3"}},
      {TestKind::Word, 2, 2, {"2", "3", "2", "3"}},
      {TestKind::Number, 3, 3, {"2", "3", "2", "3", "2", "3"}},
      {TestKind::Letter, 0, 1, {"4", "5"}},
      {TestKind::Letter, 1, 1, {"4", "5"}},
      {TestKind::Letter, 2, 1, {"2", "3"}},
      {TestKind::Letter, 3, 2, {"2", "3", "4", "5"}},
      {TestKind::Letter, 4, 2, {"2", "3", "2", "3"}},
      {TestKind::Letter, 5, 3, {"2", "3", "2", "3", "4", "5"}},
      {TestKind::Letter, 6, 3, {"2", "3", "2", "3", "2", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    TestAnswers answers{};
    // Fills the answers from the last place backwards, so a count that only looked at the first
    // ones would fail.
    for (int i = 0; i < c.right; ++i) answers[5 - i] = true;
    EXPECT_EQ(TestStars(c.kind, answers), c.stars);
    std::vector<std::string> looks;
    const std::vector<StarEntrance> entrances = StarEntrances(c.kind, c.right);
    for (const StarEntrance& entrance : entrances)
      looks.insert(looks.end(), {entrance.enter, entrance.settle});
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(std::ssize(entrances), c.stars);
  }
}

}  // namespace
}  // namespace starpath
