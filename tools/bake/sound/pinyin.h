#pragma once

#include <optional>
#include <string>

namespace starpath::bake {

// The zhuyin for a syllable of pinyin without its tone, "v" standing for "ü": "xue" is "ㄒㄩㄝ".
// Nothing when it is not an initial and a final as pinyin spells them.
std::optional<std::string> ToZhuyin(std::string_view pinyin);

}  // namespace starpath::bake
