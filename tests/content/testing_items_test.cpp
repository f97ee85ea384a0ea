// The pictures and voices that the tests ask about, and the lines that they say, as they are built into the
// app: every one is there, at its size, and every voice is heard at the common loudness and is not clipped.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/sound/pcm.h"
#include "bake/sound/sound_file.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"

namespace starpath {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

const fs::path kFolder = Folders::Resources() / "Testing";

// Design pixels at the density of pictures.
constexpr std::pair<int, int> kCard = {480, 480};
constexpr std::pair<int, int> kCounting = {840, 480};

// The longest that the voice of a letter, number or animal may last, in seconds.
constexpr double kItemVoice = 1.5;

struct Voice {
  std::string path;
  double longest;  // Seconds.
};

// The width and height that a PNG file's header gives.
std::pair<int, int> SizeOf(const fs::path& file) {
  const Bytes png = ReadFile(file);
  const auto number = [&](size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(png.at(i));
    return value;
  };
  return {number(16), number(20)};
}

TEST(TestingItems, EveryPictureAndVoiceIsBuiltInAndEveryVoiceIsClear) {
  std::vector<std::pair<std::string, std::pair<int, int>>> pictures;
  std::vector<Voice> voices;
  int letters = 0, numbers = 0, words = 0;
  for (const Json& level : Json::parse(ReadFile(Folders::Resources() / "Web/levels.json"))) {
    const std::string text = level["subhead_title"];
    if (level["isletter"]) {
      ++letters;
      for (const char* form : {"big", "lit"}) {
        pictures.push_back({fmt::format("{0}/Sprites/{1}_{0}", text, form), kCard});
        voices.push_back({fmt::format("{0}/Audios/{1}_{0}", text, form), kItemVoice});
      }
    } else if (level["type"] == 1) {
      ++numbers;
      pictures.push_back({fmt::format("{0}/Sprites/{0}", text), kCard});
      pictures.push_back({fmt::format("{0}/Sprites/num_{0}", text), kCounting});
      voices.push_back({fmt::format("{0}/Audios/{0}", text), kItemVoice});
    } else {
      ++words;
      pictures.push_back({fmt::format("{0}/Sprites/{0}", text), kCard});
      voices.push_back({fmt::format("{0}/Audios/{0}", text), kItemVoice});
    }
  }
  EXPECT_EQ(std::tuple(letters, numbers, words), std::tuple(26, 10, 44));

  // A question is followed by the item's voice, and a star by the next star, so none may drag on.
  const Voice common[] = {{"type_1_alpha", 3.5},    {"type_1_word", 3.5},     {"type_1_num", 3.5},
                          {"TestTip_1", 2.5},       {"type_2_alpha", 4.5},    {"type_2_word", 4.5},
                          {"type_2_num", 3.5},      {"type_3_alpha", 3.5},    {"type_3_word", 3.5},
                          {"test_effect_star1", 1}, {"test_effect_star2", 1}, {"test_effect_star3", 1},
                          {"submit_ask", 3.5},      {"result_title", 3.5}};
  for (const Voice& voice : common) voices.push_back({"Common/Audios/" + voice.path, voice.longest});

  for (const auto& [path, size] : pictures) {
    const fs::path file = kFolder / (path + ".png");
    if (!fs::exists(file)) {
      ADD_FAILURE() << path << " is missing";
      continue;
    }
    EXPECT_EQ(SizeOf(file), size) << path;
  }
  for (const Voice& voice : voices) {
    SCOPED_TRACE(voice.path);
    const fs::path file = kFolder / (voice.path + ".ogg");
    if (!fs::exists(file)) {
      ADD_FAILURE() << "missing";
      continue;
    }
    const bake::Pcm sound = bake::ReadSound(file);
    EXPECT_THAT(static_cast<double>(sound.size()) / bake::kSampleRate, AllOf(Ge(0.25), Le(voice.longest)));
    EXPECT_NEAR(bake::Loudness(sound), -18, 1.5);
    EXPECT_LT(bake::Peak(sound), 0.95) << "clipped";
  }
}

}  // namespace
}  // namespace starpath
