// The pages that the web view shows, such as the privacy page: each input is read as a page. No block may be
// empty or hold a broken character, and the text is laid out as the view lays it out.

#include <chrono>

#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/web/html_text.h"
#include "fuzzing.h"

using namespace starpath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TextBlock> blocks = ReadHtml(fuzzing::Text(data, size));
  size_t length = 0;
  for (const TextBlock& block : blocks) {
    if (block.text.empty()) {
      fmt::print(stderr, "an empty block\n");
      std::abort();
    }
    length += block.text.size();
    const std::u32string characters = DecodeUtf8(block.text);
    BreakLines(characters, 300, [](char32_t c) { return c < 0x3000 ? 10.0f : 20.0f; });
  }
  // Text only ever shrinks: no entity is longer in UTF-8 than it is written, and a gap stands for at least
  // one space or tag.
  if (length > size) {
    fmt::print(stderr, "{} bytes of page gave {} of text\n", size, length);
    std::abort();
  }
  return 0;
}
