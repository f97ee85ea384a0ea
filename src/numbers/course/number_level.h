#pragma once

namespace starpath {

// The level of the list that teaches the digit: a number-writing level whose subtitle is the digit.
// 0, which stores no stars, when the stored level list has none.
int NumberLevelOf(int digit);

}  // namespace starpath
