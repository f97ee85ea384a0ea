// The cuts of the step drawing's animals, as the bake made them: each word of the step table has its pack,
// cut into exactly its number of pieces, none of which is too small to paint or lies over another; the hint
// hand's way goes round the animal with its number of points, and the food's way ends in it. With
// STARPATH_SHOTS set, a sheet shows every animal with each piece in a colour of its own and the hint's way.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "drawing/step/move_path.h"
#include "drawing/step/step_rules.h"
#include "engine/assets/assets.h"
#include "engine/assets/source.h"
#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/render/bitmap.h"
#include "support/baked_packs.h"

namespace starpath {
namespace {

// The points of each word's hint path.
const std::map<std::string, size_t> kHintPoints = {
    {"cat", 8},       {"hen", 20},       {"iguana", 10}, {"ant", 8},   {"jellyfish", 15}, {"monkey", 12},
    {"koala", 12},    {"narwal", 17},    {"bear", 11},   {"bird", 13}, {"horse", 23},     {"frog", 13},
    {"kangaroo", 10}, {"alligator", 12}, {"fish", 8},    {"fox", 19},  {"duck", 12},      {"goose", 9},
    {"elephant", 10}, {"dog", 25},       {"giraffe", 7}, {"lion", 15}, {"cow", 6},
};

const Vec2 kAnimal{-0.6f, 0.1f};  // Where the animal stands, in world units.
constexpr int kReach = 300;       // Design pixels round it that a cut may use.
constexpr int kSide = 2 * kReach;
constexpr int kSmallestPiece = 2500;  // Opaque design pixels: a square of 50.
constexpr float kOverlap = 0.02f;     // Of the smaller piece, for the soft edges.

// One animal's pieces, laid out in a square of design pixels round the animal, from the bottom.
struct Cut {
  std::string word;
  std::vector<Bitmap> pieces;  // Each the size of the square.
};

Cut CutOf(const std::string& word, const SourcePtr& bundle) {
  Cut cut{word, {}};
  std::map<std::string, Vec2> places;
  const Json prefab = Json::parse(bundle->Read(fmt::format("Draw/{0}/prefabs/{0}.json", word)));
  for (const Json& object : prefab["objects"][0]["children"]) {
    if (object["name"] != "Sources") continue;
    for (const Json& source : object["children"])
      places[source["name"].get<std::string>()] = {source["position"][0], source["position"][1]};
  }
  for (int i = 0;; ++i) {
    const std::string path = fmt::format("Draw/{}/Sprites/Step/{}.png", word, i);
    if (!bundle->Has(path)) break;
    const Bitmap picture = Bitmap::Decode(bundle->Read(path));
    Bitmap& placed = cut.pieces.emplace_back(kSide, kSide);
    const Vec2 middle = (places.at(std::to_string(i)) - kAnimal) * 100.0f + Vec2(kReach);
    const int left = static_cast<int>(std::lround(middle.x - picture.width / 2.0f));
    const int bottom = static_cast<int>(std::lround(middle.y - picture.height / 2.0f));
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const int px = left + x, py = bottom + y;
        EXPECT_TRUE(px >= 0 && py >= 0 && px < kSide && py < kSide) << word << " piece " << i << " strays";
        if (px >= 0 && py >= 0 && px < kSide && py < kSide) placed.At(px, py) = picture.At(x, y);
      }
    }
  }
  return cut;
}

int Opaque(const Bitmap& piece) {
  return static_cast<int>(std::ranges::count_if(piece.texels, [](const Texel& t) { return t.a == 255; }));
}

// The cuts side by side, each piece tinted with a hue of its own, darker as the step is later, and the hint's
// way as dots, the first one larger.
void DrawSheet(const std::vector<Cut>& cuts) {
  const char* folder = std::getenv("STARPATH_SHOTS");
  if (!folder) return;
  constexpr int kColumns = 6, kCell = kSide / 2;
  const int rows = (static_cast<int>(cuts.size()) + kColumns - 1) / kColumns;
  Bitmap sheet(kColumns * kCell, rows * kCell, {255, 255, 255, 255});
  for (size_t c = 0; c < cuts.size(); ++c) {
    const int cellX = static_cast<int>(c % kColumns) * kCell;
    const int cellY = (rows - 1 - static_cast<int>(c / kColumns)) * kCell;
    const auto put = [&](Vec2 design, Texel colour, int radius) {
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          const int x = static_cast<int>(design.x / 2) + dx, y = static_cast<int>(design.y / 2) + dy;
          if (x >= 0 && y >= 0 && x < kCell && y < kCell && dx * dx + dy * dy <= radius * radius)
            sheet.At(cellX + x, cellY + y) = colour;
        }
      }
    };
    const size_t count = cuts[c].pieces.size();
    for (size_t i = 0; i < count; ++i) {
      const float hue = static_cast<float>(i) / static_cast<float>(count) * 6.0f;
      const auto channel = [&](float shift) {
        const float h = std::fmod(hue + shift, 6.0f);
        const float level = std::clamp(std::min(h, 4.0f - h), 0.0f, 1.0f);
        return static_cast<uint8_t>(60 + 170 * level);
      };
      const Texel tint{channel(2), channel(0), channel(4), 255};
      const Bitmap& piece = cuts[c].pieces[i];
      for (int y = 0; y < kSide; y += 2) {
        for (int x = 0; x < kSide; x += 2) {
          const Texel t = piece.At(x, y);
          if (t.a < 128) continue;
          // The outline's rim is darker than its inside, and stays so.
          const auto shade = [&](uint8_t tint) { return static_cast<uint8_t>(tint * (t.r / 255.0f)); };
          sheet.At(cellX + x / 2, cellY + y / 2) = {shade(tint.r), shade(tint.g), shade(tint.b), 255};
        }
      }
    }
    const auto hint = MovePath::GetGesturePath(cuts[c].word).value_or(std::vector<Vec3>());
    for (size_t i = 0; i < hint.size(); ++i) {
      put((Vec2(hint[i]) - kAnimal) * 100.0f + Vec2(kReach), {20, 20, 20, 255}, i == 0 ? 6 : 3);
    }
    for (const Vec3& point : MovePath::GetFoodPath(cuts[c].word))
      put((Vec2(point) - kAnimal) * 100.0f + Vec2(kReach), {230, 30, 30, 255}, 4);
  }
  CreateFolders(folder);
  WriteFile(fs::path(folder) / "draw-cuts.png", sheet.EncodePng());
}

class DrawCuts : public ::testing::Test {
 protected:
  DrawCuts() { Assets::Mount(OpenFolder(Folders::Resources())); }
  ~DrawCuts() override { Assets::UnmountAll(); }

  static std::map<std::string, int> WordLevels() {
    std::map<std::string, int> levels;
    for (const Json& level : Json::parse(ReadFile(Folders::Resources() / "Web/levels.json")))
      levels[level["subhead_title"].get<std::string>()] = level["scene_id"].get<int>();
    return levels;
  }

  SourcePtr DrawBundle(int level) {
    const fs::path folder = temp.Path() / std::to_string(level);
    ZipReader(Folders::Share() / "packs" / BakedPackFile(level, "draw")).ExtractTo(folder);
    return OpenBundle(folder / "resource_android/drawresources", "Assets/Resources/");
  }

  TempFolder temp;
};

TEST_F(DrawCuts, EachAnimalIsCutIntoItsStepsOfPaintablePiecesThatDoNotOverlap) {
  const std::map<std::string, int> levels = WordLevels();
  std::vector<Cut> cuts;
  for (const std::string& word : SteppedWords()) {
    SCOPED_TRACE(word);
    const Cut& cut = cuts.emplace_back(CutOf(word, DrawBundle(levels.at(word))));
    EXPECT_EQ(cut.pieces.size(), static_cast<size_t>(StepsOf(word)->totalStep));
    for (size_t i = 0; i < cut.pieces.size(); ++i) {
      EXPECT_GE(Opaque(cut.pieces[i]), kSmallestPiece) << "piece " << i;
      for (size_t j = i + 1; j < cut.pieces.size(); ++j) {
        int both = 0;
        for (size_t t = 0; t < cut.pieces[i].texels.size(); ++t)
          both += cut.pieces[i].texels[t].a > 128 && cut.pieces[j].texels[t].a > 128;
        EXPECT_LE(both, kOverlap * std::min(Opaque(cut.pieces[i]), Opaque(cut.pieces[j])))
            << "pieces " << i << " and " << j;
      }
    }
  }
  DrawSheet(cuts);
}

TEST_F(DrawCuts, TheHintGoesRoundTheAnimalAndTheFoodEndsInIt) {
  for (const std::string& word : SteppedWords()) {
    SCOPED_TRACE(word);
    const auto hint = MovePath::GetGesturePath(word);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->size(), kHintPoints.at(word));
    const auto near = [](const Vec3& point, float margin) {
      return std::abs(point.x - kAnimal.x) <= 2.6f + margin && std::abs(point.y - kAnimal.y) <= 2.6f + margin;
    };
    for (const Vec3& point : *hint) {
      EXPECT_TRUE(near(point, 0.4f)) << point.x << ", " << point.y;
      EXPECT_TRUE(point.x >= -3.44f && point.x <= 4.5f && point.y + MovePath::offset <= 4.5f);
    }
    const std::vector<Vec3> food = MovePath::GetFoodPath(word);
    for (const Vec3& point : food) {
      EXPECT_TRUE(near(point, 0)) << point.x << ", " << point.y;
      EXPECT_TRUE(point.x >= -2.5f && point.x <= 2.8f && point.y + MovePath::offset >= -2.5f &&
                  point.y + MovePath::offset <= 2.8f);
    }
  }
}

TEST_F(DrawCuts, TheGivenRowsAreKept) {
  const std::vector<Vec2> cat = {{-0.22f, 1.8f},   {-1.71f, 1.1f}, {-2, -0.03f}, {-2.23f, -0.62f},
                                 {-1.08f, -1.46f}, {1.3f, -1.17f}, {1.4f, 0.8f}, {-0.22f, 1.8f}};
  const std::vector<Vec2> catFood = {{-1.8f, 0.7f}, {-1.4f, 0.4f}, {-0.8f, -0.3f}};
  const std::vector<Vec2> henStart = {{-1.3f, 1.29f}, {-1.01f, 1.92f}, {-0.7f, 2.18f}};
  const auto expectAt = [](const std::vector<Vec3>& path, const std::vector<Vec2>& given) {
    ASSERT_GE(path.size(), given.size());
    for (size_t i = 0; i < given.size(); ++i) {
      EXPECT_NEAR(path[i].x, given[i].x, 1e-5f) << i;
      EXPECT_NEAR(path[i].y, given[i].y, 1e-5f) << i;
    }
  };
  expectAt(*MovePath::GetGesturePath("cat"), cat);
  expectAt(MovePath::GetFoodPath("cat"), catFood);
  expectAt(*MovePath::GetGesturePath("hen"), henStart);
}

}  // namespace
}  // namespace starpath
