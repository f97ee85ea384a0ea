#pragma once

#include <string>

namespace starpath {

// Each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

inline bool IsControl(char32_t c) {
  return c < U' ' || (c >= 0x7f && c < 0xa0);
}

}  // namespace starpath
