#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace starpath {

// What a test asks about, from the level's "TargetWord". The order of the checks matters: "1" to "10" are
// numbers, never letters, and so is any other piece of "12345678910", such as "0".
enum class TestKind { Number, Letter, Word };

TestKind TestKindOf(const std::string& target);

// The pages of a test of each kind.
int PagesOf(TestKind kind);

// The items that a test of a kind may ask about or offer instead, in their order, each with its value. A
// letter's value is its place from 0; a number's and an animal's from 1.
struct WordSet {
  std::vector<std::string> items;
  std::map<std::string, int> values;
};
WordSet WordSetOf(TestKind kind);

// The item that stands beside the target: the one at (v + r) mod m of the list, where m counts only the
// first fifteen letters on a letter test. Empty when the target is not in the set.
std::string DistractorOf(const WordSet& set, TestKind kind, const std::string& target, int r);

// The answers of a test's six pages, true where right.
using TestAnswers = std::array<bool, 6>;

// From one to three: a word or number test gives one star for each right answer beyond the first, a
// letter test one for each two.
int TestStars(TestKind kind, const TestAnswers& answers);

// How the stars of a test come in: each enters with one animation and then settles with another.
struct StarEntrance {
  int star;  // From 1.
  const char* enter;
  const char* settle;
};
std::vector<StarEntrance> StarEntrances(TestKind kind, int rightAnswers);

// Where the tests' pictures and voices lie: "Testing/<item>/Sprites/<prefix><item>" and the same below
// "Audios/"; the clips that all tests share lie below "Testing/Common/Audios/".
namespace TestAssets {

inline constexpr auto kCapital = "big_";
inline constexpr auto kSmall = "lit_";
inline constexpr auto kCount = "num_";

std::string Picture(const std::string& item, const std::string& prefix = {});
std::string Voice(const std::string& item, const std::string& prefix = {});
std::string Common(const std::string& name);

}  // namespace TestAssets
}  // namespace starpath
