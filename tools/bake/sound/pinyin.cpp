/*
 * Converts a syllable by table lookup. Syllables that have no initial are looked up whole; the
 * others are split before their first vowel, and the symbols of the two halves are joined.
 */
#include "bake/sound/pinyin.h"

#include <map>
#include <set>

namespace starpath::bake {
namespace {

using Spellings = std::map<std::string_view, std::string>;

// clang-format off
const Spellings kInitials = {
    {"b", "ㄅ"}, {"p", "ㄆ"}, {"m", "ㄇ"}, {"f", "ㄈ"}, {"d", "ㄉ"}, {"t", "ㄊ"}, {"n", "ㄋ"}, {"l", "ㄌ"},
    {"g", "ㄍ"}, {"k", "ㄎ"}, {"h", "ㄏ"}, {"j", "ㄐ"}, {"q", "ㄑ"}, {"x", "ㄒ"},
    {"zh", "ㄓ"}, {"ch", "ㄔ"}, {"sh", "ㄕ"}, {"r", "ㄖ"}, {"z", "ㄗ"}, {"c", "ㄘ"}, {"s", "ㄙ"}};

// The "v" finals also serve syllables written with "u" after j, q or x, which ToZhuyin respells
// before it looks here. "ue" is listed beside "ve", so both "lue" and "lve" are found.
const Spellings kFinals = {
    {"a", "ㄚ"}, {"o", "ㄛ"}, {"e", "ㄜ"}, {"ai", "ㄞ"}, {"ei", "ㄟ"}, {"ao", "ㄠ"}, {"ou", "ㄡ"},
    {"an", "ㄢ"}, {"en", "ㄣ"}, {"ang", "ㄤ"}, {"eng", "ㄥ"}, {"er", "ㄦ"},
    {"i", "ㄧ"}, {"ia", "ㄧㄚ"}, {"ie", "ㄧㄝ"}, {"iao", "ㄧㄠ"}, {"iu", "ㄧㄡ"},
    {"ian", "ㄧㄢ"}, {"in", "ㄧㄣ"}, {"iang", "ㄧㄤ"}, {"ing", "ㄧㄥ"},
    {"u", "ㄨ"}, {"ua", "ㄨㄚ"}, {"uo", "ㄨㄛ"}, {"uai", "ㄨㄞ"}, {"ui", "ㄨㄟ"},
    {"uan", "ㄨㄢ"}, {"un", "ㄨㄣ"}, {"uang", "ㄨㄤ"}, {"ong", "ㄨㄥ"},
    {"v", "ㄩ"}, {"ve", "ㄩㄝ"}, {"ue", "ㄩㄝ"}, {"van", "ㄩㄢ"}, {"vn", "ㄩㄣ"}, {"iong", "ㄩㄥ"}};

// Finals in i, u and ü are spelt differently when they stand alone.
const Spellings kLoneFinals = {
    {"yi", "ㄧ"}, {"ya", "ㄧㄚ"}, {"yo", "ㄧㄛ"}, {"ye", "ㄧㄝ"}, {"yao", "ㄧㄠ"}, {"you", "ㄧㄡ"},
    {"yan", "ㄧㄢ"}, {"yin", "ㄧㄣ"}, {"yang", "ㄧㄤ"}, {"ying", "ㄧㄥ"},
    {"wu", "ㄨ"}, {"wa", "ㄨㄚ"}, {"wo", "ㄨㄛ"}, {"wai", "ㄨㄞ"}, {"wei", "ㄨㄟ"},
    {"wan", "ㄨㄢ"}, {"wen", "ㄨㄣ"}, {"wang", "ㄨㄤ"}, {"weng", "ㄨㄥ"},
    {"yu", "ㄩ"}, {"yue", "ㄩㄝ"}, {"yuan", "ㄩㄢ"}, {"yun", "ㄩㄣ"}, {"yong", "ㄩㄥ"}};
// clang-format on

// Their "i" is no vowel of its own, and zhuyin leaves it out.
const std::set<std::string_view> kBuzzed = {"zhi", "chi", "shi", "ri", "zi", "ci", "si"};

std::optional<std::string> Find(const Spellings& spellings, std::string_view pinyin) {
  const auto found = spellings.find(pinyin);
  return found == spellings.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<std::string> ToZhuyin(std::string_view pinyin) {
  // Comes first because y and w are not in the table of initials, so the split below would reject
  // these syllables.
  if (kLoneFinals.contains(pinyin)) return Find(kLoneFinals, pinyin);
  // "ong" needs an initial. Alone it falls through to the split, where its empty start matches no
  // initial and the result is nothing.
  if (pinyin.find_first_of("aoe") == 0 && pinyin != "ong") return Find(kFinals, pinyin);

  // "zhuang" splits into "zh" and "uang". Without a vowel the whole text becomes the start, and
  // the empty rest matches no final.
  const std::string_view start = pinyin.substr(0, pinyin.find_first_of("aoeiuv"));
  auto initial = Find(kInitials, start);
  // Must precede the lookup of the final, which would find "i" and add its symbol: "shi" is "ㄕ"
  // alone.
  if (kBuzzed.contains(pinyin)) return initial;

  std::string rest(pinyin.substr(start.size()));
  // After these three initials a written "u" is always "ü": "qu" becomes "q" and "v", and "juan"
  // becomes "j" and "van". "jiu" is untouched, since its rest starts with "i".
  if ((start == "j" || start == "q" || start == "x") && rest.starts_with('u')) rest[0] = 'v';
  const auto ending = Find(kFinals, rest);
  if (!initial || !ending) return std::nullopt;
  return *initial + *ending;
}

}  // namespace starpath::bake
