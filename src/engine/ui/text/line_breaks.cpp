#include "engine/ui/text/line_breaks.h"

namespace starpath {
namespace {

using View = std::u32string_view;

constexpr View kClosing = U"，。、；：？！）》〉】〕」』”’…—～·％．,.;:?!)]}%";
constexpr View kOpening = U"（《〈【〔「『“‘￥([{";
constexpr char32_t kFirstChinese = 0x2e80;
// Lets a text fit the very width that was measured for it, whatever the rounding.
constexpr float kSlack = 1.0001f;

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || kClosing.find(after) != View::npos || kOpening.find(before) != View::npos)
    return false;
  return before == U' ' || before == U'-' || before >= kFirstChinese || after >= kFirstChinese;
}

// At least one character, and with the spaces that follow, since those may hang over the edge.
size_t FirstLineLength(View paragraph, float width, const std::function<float(char32_t)>& advanceOf) {
  size_t lastBreak = 0;
  float used = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    used += advanceOf(paragraph[i]);
    if (i == 0 || paragraph[i] == U' ') continue;
    if (MayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
    if (used > width * kSlack) return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

}  // namespace

std::vector<View> BreakLines(View text, float width, const std::function<float(char32_t)>& advanceOf) {
  std::vector<View> lines;
  for (size_t start = 0; start <= text.size();) {
    View paragraph = text.substr(start, text.find(U'\n', start) - start);
    start += paragraph.size() + 1;
    do {
      const View line = paragraph.substr(0, FirstLineLength(paragraph, width, advanceOf));
      paragraph.remove_prefix(line.size());
      lines.push_back(paragraph.empty() ? line : line.substr(0, line.find_last_not_of(U' ') + 1));
    } while (!paragraph.empty());
  }
  return lines;
}

}  // namespace starpath
