/*
 * Derives a whole test from its target's text: the text gives the kind, and the kind gives the
 * page count, the items with their values, the wrong choice and the stars. The functions keep no
 * state, so callers must pass the same kind throughout, because the values and the star rules
 * differ between kinds.
 */
#include "english/testing/test_words.h"

#include <fmt/format.h>

#include <algorithm>

namespace starpath {
namespace {

constexpr std::string_view kNumbers = "12345678910";
constexpr int kLetterSpan = 15;  // Only "a" to "o" stand beside a letter.

// The order sets each animal's value and thereby its neighbour in DistractorOf, so an insertion in
// the middle shifts all that follow.
const std::vector<std::string> kAnimals = {
    "ant",      "alligator", "bear",   "bird",    "cat",    "cow",   "dog",     "duck",     "elephant",
    "frog",     "fox",       "fish",   "giraffe", "goose",  "hen",   "horse",   "iguana",   "jellyfish",
    "kangaroo", "koala",     "lion",   "monkey",  "narwal", "owl",   "octopus", "pig",      "panda",
    "penguin",  "queenbee",  "rabbit", "shark",   "sheep",  "tiger", "turtle",  "urchin",   "vole",
    "whale",    "wolf",      "yak",    "zebra",   "bee",    "crab",  "dolphin", "dinosaur",
};

}  // namespace

TestKind TestKindOf(const std::string& target) {
  // This is a substring search, so "10", "0" and "23" all count as numbers, and so does an empty
  // target.
  if (kNumbers.find(target) != std::string_view::npos) return TestKind::Number;
  return target.size() == 1 ? TestKind::Letter : TestKind::Word;
}

int PagesOf(TestKind kind) {
  return kind == TestKind::Letter ? 6 : 3;
}

WordSet WordSetOf(TestKind kind) {
  WordSet set;
  switch (kind) {
    case TestKind::Number:
      for (int n = 1; n <= 10; ++n) set.items.push_back(std::to_string(n));
      break;
    case TestKind::Letter:
      for (char letter = 'a'; letter <= 'z'; ++letter) set.items.emplace_back(1, letter);
      break;
    case TestKind::Word:
      set.items = kAnimals;
      break;
  }
  const int first = kind == TestKind::Letter ? 0 : 1;
  for (int i = 0; i < std::ssize(set.items); ++i) set.values[set.items[i]] = first + i;
  return set;
}

std::string DistractorOf(const WordSet& set, TestKind kind, const std::string& target, int r) {
  const auto found = set.values.find(target);
  if (found == set.values.end()) return {};
  const int span = kind == TestKind::Letter ? kLetterSpan : std::ssize(set.items);
  // Values from 1 index a list from 0, so r = 0 gives "4" beside "3", while r = 9 gives (3 + 9) %
  // 10 = 2, which is "3" itself. Letters count from 0, so there r = 0 gives "c" beside "c". The
  // sum must not be negative.
  return set.items[(found->second + r) % span];
}

int TestStars(TestKind kind, const TestAnswers& answers) {
  const auto right = std::ranges::count(answers, true);
  // Five or six right give three stars, three or four give two, and fewer give one.
  if (kind == TestKind::Letter) return right >= 5 ? 3 : right >= 3 ? 2 : 1;
  return std::clamp<int>(right, 1, 3);
}

std::vector<StarEntrance> StarEntrances(TestKind kind, int rightAnswers) {
  constexpr auto kWhole = std::pair{"2", "3"};  // For a pair of right answers, or one on a short test.
  constexpr auto kHalf = std::pair{"4", "5"};   // For the single answer left over on a letter test.
  std::vector<std::pair<const char*, const char*>> looks;
  if (kind == TestKind::Letter) {
    // Five right answers give two whole stars and a half one, and six give three whole. One right
    // answer gives a single half star, and so does none, so that at least one star comes in.
    looks.assign(std::clamp(rightAnswers / 2, 0, 3), kWhole);
    if (rightAnswers % 2 == 1 && looks.size() < 3) looks.push_back(kHalf);
    if (looks.empty()) looks.push_back(kHalf);
  } else {
    looks.assign(std::clamp(rightAnswers, 1, 3), kWhole);
  }
  std::vector<StarEntrance> entrances;
  for (const auto& [enter, settle] : looks) {
    entrances.push_back({static_cast<int>(entrances.size()) + 1, enter, settle});
  }
  return entrances;
}

namespace TestAssets {

std::string Picture(const std::string& item, const std::string& prefix) {
  // For the item "a" with the prefix "big_" this gives "Testing/a/Sprites/big_a".
  return fmt::format("Testing/{0}/Sprites/{1}{0}", item, prefix);
}

std::string Voice(const std::string& item, const std::string& prefix) {
  return fmt::format("Testing/{0}/Audios/{1}{0}", item, prefix);
}

std::string Common(const std::string& name) {
  return "Testing/Common/Audios/" + name;
}

}  // namespace TestAssets
}  // namespace starpath
