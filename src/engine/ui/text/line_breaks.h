#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace starpath {

// Splits a text at each "\n", and wherever a line would grow wider than `width`: Latin at spaces and after
// hyphens, Chinese between characters, but not before closing or after opening punctuation. What is too long
// for a line of its own is broken where it must be. The spaces at a break belong to neither line.
std::vector<std::u32string_view> BreakLines(std::u32string_view text, float width,
                                            const std::function<float(char32_t)>& advanceOf);

}  // namespace starpath
