/*
 * Converts between UTF-8 bytes and code points, one character at a time. Both directions share the
 * table of the first character of each length: decoding uses it to refuse sequences longer than
 * their character needs, encoding to choose the number of bytes.
 */
#include "engine/ui/text/utf8.h"

#include <bit>
#include <cstdint>

namespace starpath {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr size_t kLongestSequence = 4;
// The first character that needs a sequence of each length, and the first that does not exist.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000, 0x110000};
constexpr int kTailBits = 6;
constexpr uint8_t kTailMask = 0x3f;
constexpr uint8_t kTailMark = 0x80;

bool IsSurrogate(char32_t c) {
  return c >= 0xd800 && c <= 0xdfff;
}

// The first character, and how many bytes it takes.
std::pair<char32_t, size_t> DecodeFirst(std::string_view text) {
  // Takes a single byte, so that decoding resumes at the very next one.
  constexpr std::pair<char32_t, size_t> kInvalid{kReplacement, 1};
  const uint8_t lead = text[0];
  const size_t length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  // A single leading one marks a tail byte, which cannot start a sequence. The last test keeps a
  // sequence cut off by the end from being read past it.
  if (length == 1 || length > kLongestSequence || length > text.size()) return kInvalid;

  char32_t c = lead & (0xff >> length);
  for (const uint8_t tail : text.substr(1, length - 1)) {
    if ((tail & ~kTailMask) != kTailMark) return kInvalid;
    c = c << kTailBits | (tail & kTailMask);
  }
  // C0 80 would yield 0, which is below 0x80, the first character for two bytes.
  if (c < kFirstOfLength[length] || c >= kFirstOfLength[length + 1] || IsSurrogate(c)) return kInvalid;
  return {c, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto [c, length] = DecodeFirst(text);
    characters += c;
    text.remove_prefix(length);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    size_t length = 1;
    while (length < kLongestSequence && c >= kFirstOfLength[length + 1]) ++length;
    // For length 3 this is 0x1fe0, of which the cast keeps the low byte 0xe0.
    const int leadMark = length == 1 ? 0 : 0xff00 >> length;
    size_t shift = (length - 1) * kTailBits;
    text += static_cast<char>(leadMark | c >> shift);
    while (shift > 0) {
      shift -= kTailBits;
      text += static_cast<char>(kTailMark | (c >> shift & kTailMask));
    }
  }
  return text;
}

}  // namespace starpath
