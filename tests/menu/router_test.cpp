#include <gtest/gtest.h>

#include "menu/router/english_helper.h"

namespace starpath {
namespace {

TEST(Router, MistakesOnlyEverLowerTheStarsButForAFirstCount) {
  const struct {
    int star;
    std::vector<int> mistakes;
    int expected;
  } cases[] = {
      {3, {2}, 2}, {3, {2, 1}, 2}, {3, {2, 1, 5}, 1}, {3, {0}, 3},  {2, {0}, 2},
      {1, {2}, 1}, {0, {0}, 3},    {0, {3}, 2},       {-1, {4}, 1}, {3, {-2}, 2},
  };
  for (const auto& one : cases) {
    EnglishHelper::Star = one.star;
    for (const int mistakes : one.mistakes) EnglishHelper::SetWrong(mistakes);
    EXPECT_EQ(EnglishHelper::Star, one.expected) << "from " << one.star;
  }
}

}  // namespace
}  // namespace starpath
