/*
 * Takes each text through the whole lookup: Spelling gives the form that is compared, SetFor picks
 * a set by that form, and Find looks for it there.
 */
#include "host/speech/course_words.h"

#include <gmock/gmock.h>

namespace starpath {
namespace {

TEST(CourseWords, AWordIsHeardAmongTheWordsOfItsKindAsTheScorerKnowsIt) {
  const struct {
    std::string_view text;
    std::string_view set;
    std::string_view heard;  // Empty when it is none of them.
  } cases[] = {
      {"1", "numbers", "one"},
      {"10", "numbers", "ten"},
      {"12", "numbers", ""},
      {"a", "letters", "a"},
      {"Z", "letters", "z"},
      {"?", "animals", ""},
      {"narwal", "animals", "narwhal"},
      {"Queen Bee", "animals", "queen bee"},
      {"cat", "animals", "cat"},
      {"caterpillar", "animals", ""},
  };
  for (const auto& one : cases) {
    const std::string spelt = CourseWords::Spelling(one.text);
    const CourseWords::Set& set = CourseWords::SetFor(spelt);
    EXPECT_EQ(set.name, one.set) << one.text;
    // A set is picked even when the word is not in it: "12" goes to the numbers, where Find gives
    // null.
    const WordScorer::Word* heard = set.Find(spelt);
    EXPECT_EQ(heard ? heard->text : "", one.heard) << one.text;
  }
}

}  // namespace
}  // namespace starpath
