// The practise packs of the word levels, as the bake made them: every word level of the list has one, with
// its four games, the bar between them, the entries of the word's lesson and spelling, and scripts that
// define what its scenes name; and what the games ask of the child can be done.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/app/build_settings.h"
#include "engine/assets/source.h"
#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/script/signature.h"
#include "startup/scripts/behaviour_adapter.h"
#include "support/baked_packs.h"

namespace starpath {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

struct WordLevel {
  int id;
  std::string text;
};

std::vector<WordLevel> WordLevels() {
  std::vector<WordLevel> words;
  for (const Json& level : Json::parse(ReadFile(Folders::Resources() / "Web/levels.json"))) {
    if (!level["isletter"].get<bool>() && level["type"] == 0)
      words.push_back({level["scene_id"].get<int>(), level["subhead_title"].get<std::string>()});
  }
  return words;
}

// The scene's components of the class, wherever they are, each with the name of its object.
void Collect(const Json& object, const std::string& type, std::vector<std::pair<std::string, Json>>& found) {
  for (const Json& component : object.value("components", Json::array())) {
    if (component["class"] == type) found.emplace_back(object["name"].get<std::string>(), component);
  }
  for (const Json& child : object.value("children", Json::array())) Collect(child, type, found);
}

struct Scene {
  Json json;

  std::vector<std::pair<std::string, Json>> All(const std::string& type) const {
    std::vector<std::pair<std::string, Json>> found;
    for (const Json& object : json["objects"]) Collect(object, type, found);
    return found;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    const std::function<void(const Json&)> walk = [&](const Json& object) {
      names.insert(object["name"].get<std::string>());
      for (const Json& child : object.value("children", Json::array())) walk(child);
    };
    for (const Json& object : json["objects"]) walk(object);
    return names;
  }
  // Whether every object whose name begins so is a target at least 96 wide and high that a 4:3 screen
  // shows whole: the middle 1024 of the design.
  bool TargetsWithinTheMiddle(const std::string& prefix) const {
    bool fits = true;
    const std::function<void(const Json&)> walk = [&](const Json& object) {
      if (object["name"].get<std::string>().starts_with(prefix)) {
        const float x = object["position"][0], y = object["position"][1];
        const float width = object["size"][0], height = object["size"][1];
        const bool within =
            width >= 96 && height >= 96 && std::abs(x) + width / 2 <= 512 && std::abs(y) + height / 2 <= 384;
        EXPECT_TRUE(within) << object["name"] << " at " << x << ", " << y << " of " << width << "x" << height;
        fits = fits && within;
      }
      for (const Json& child : object.value("children", Json::array())) walk(child);
    };
    for (const Json& object : json["objects"]) walk(object);
    return fits;
  }
  // The scene's one script, and its named texts.
  std::pair<std::string, std::map<std::string, std::string>> Script() const {
    const auto hosts = All("ScriptHostBehaviour");
    EXPECT_EQ(hosts.size(), 1u);
    std::map<std::string, std::string> values;
    if (hosts.empty()) return {};
    for (const Json& value : hosts.front().second.value("valueParams", Json::array()))
      values[value["name"].get<std::string>()] = value["value"].get<std::string>();
    return {hosts.front().second["scriptName"].get<std::string>(), values};
  }
};

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    parts.push_back(text.substr(start, comma - start));
  parts.push_back(text.substr(start));
  return parts;
}

class WordPractisePacks : public ::testing::Test {
 protected:
  // The unpacked practise pack of the level.
  fs::path Unpack(int level) {
    const fs::path folder = temp.Path() / std::to_string(level);
    ZipReader(Folders::Share() / "packs" / BakedPackFile(level, "game")).ExtractTo(folder);
    return folder;
  }

  static Scene SceneOf(const fs::path& pack, const std::string& name) {
    const SourcePtr bundle = OpenBundle(pack / "resource_android" / name);
    return {Json::parse(bundle->Read("Scenes/" + name + ".json"))};
  }

  TempFolder temp;
};

TEST_F(WordPractisePacks, EveryWordLevelHasItsFourGamesAndTheirScripts) {
  const std::vector<WordLevel> words = WordLevels();
  ASSERT_EQ(words.size(), 44u);
  std::set<std::string> ownAnimals;
  for (const auto& [id, text] : words) {
    SCOPED_TRACE(text);
    const fs::path pack = Unpack(id);
    // Its lesson and spelling are baked, for the entries to fetch.
    EXPECT_NO_THROW(BakedPackFile(id, "learn"));
    EXPECT_NO_THROW(BakedPackFile(id, "pin"));

    const SourcePtr resources = OpenBundle(pack / "resource_android/levelresources", "Assets/Resources/");
    const Json bar = Json::parse(resources->Read("Prefabs/GameControlCanvas.json"));
    EXPECT_NE(bar.dump().find("GameButton_4"), std::string::npos);

    // Hear and pick: three or four animals, the level's own among them, and the rounds ask for them.
    const Scene listen = SceneOf(pack, "GameScene_1");
    const auto [listenScript, listenValues] = listen.Script();
    EXPECT_EQ(listenScript, "HearAndPick");
    const std::vector<std::string> row = Split(listenValues.at("row"));
    EXPECT_GE(row.size(), 3u);
    EXPECT_LE(row.size(), 4u);
    EXPECT_THAT(row, Contains(text));
    EXPECT_EQ(std::set(row.begin(), row.end()).size(), row.size());
    for (const std::string& animal : row) {
      EXPECT_TRUE(listen.Names().contains("animal_" + animal)) << animal;
      EXPECT_TRUE(resources->Has("Audios/words/name_" + animal + ".ogg")) << animal;
    }
    const std::vector<std::string> rounds = Split(listenValues.at("rounds"));
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0], text);
    EXPECT_EQ(rounds[2], text);
    EXPECT_THAT(row, Contains(rounds[1]));
    ownAnimals.insert(row.begin(), row.end());
    EXPECT_TRUE(listen.TargetsWithinTheMiddle("animal_"));
    const auto entries = listen.All("ModuleEntries");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_THAT(entries.front().second["modules"], ElementsAre("Learn", "Creator"));

    // Writing: its letters in game mode, then the sum.
    const auto [writeScript, writeValues] = SceneOf(pack, "GameScene_2").Script();
    EXPECT_EQ(writeScript, "WriteLetterGame");
    EXPECT_EQ(writeValues.at("next"), "GameScene_3");
    EXPECT_EQ(SceneOf(pack, "GameScene_2").All("GameWriteLetterMain").size(), 1u);

    // The sum: one that the math guide can show, whose answer is among the digits.
    const Scene count = SceneOf(pack, "GameScene_3");
    const auto [countScript, sum] = count.Script();
    EXPECT_EQ(countScript, "CountAnimals");
    const int type = std::stoi(sum.at("type")), num1 = std::stoi(sum.at("num1")),
              num2 = std::stoi(sum.at("num2"));
    EXPECT_TRUE(type == 0 || type == 1);
    EXPECT_GE(num1, 1);
    EXPECT_GE(num2, 1);
    EXPECT_LE(type == 0 ? num1 + num2 : num1, 10);
    if (type == 1) EXPECT_LT(num2, num1) << "Something is left to count";
    const int answer = type == 0 ? num1 + num2 : num1 - num2;
    EXPECT_EQ(std::stoi(sum.at("answer")), answer);
    const std::set<std::string> names = count.Names();
    EXPECT_TRUE(names.contains(fmt::format("digit_{}", answer)));
    EXPECT_TRUE(count.TargetsWithinTheMiddle("digit_"));
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& n) { return n.starts_with("digit_"); }), 3);
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& n) { return n.starts_with("friend_"); }),
              type == 0 ? num1 + num2 : num1);
    EXPECT_EQ(sum.at("next"), "GameScene_4");

    // The scratch card, over the level's own animal, and the star show that ends the module.
    const Scene uncover = SceneOf(pack, "GameScene_4");
    const auto [uncoverScript, uncoverValues] = uncover.Script();
    EXPECT_EQ(uncoverScript, "ScratchCard");
    EXPECT_EQ(uncoverValues.at("say"), "Audios/words/name_" + text);
    const auto masks = uncover.All("SkySeaDrawMask");
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks.front().first, "card");
    bool animalHidden = false;
    for (const auto& [name, renderer] : uncover.All("SpriteRenderer")) {
      const std::string sprite = renderer["sprite"];
      animalHidden = animalHidden || (name == "animal" && sprite.find("/" + text + "_") != std::string::npos);
    }
    EXPECT_TRUE(animalHidden) << "The card hides the level's own animal";
    EXPECT_TRUE(uncover.Names().contains("success"));

    // The scripts define every class that the scenes name.
    const auto domain = std::make_shared<ScriptDomain>();
    ScriptBehaviourAdapter::Install(domain);
    domain->Load(VerifiedSource(ReadFile(pack / "dll/Level.dll"), BuildSettings::kScriptPublicKey));
    for (const std::string& script : {listenScript, writeScript, countScript, uncoverScript})
      EXPECT_NE(domain->Create(script), nullptr) << script;
  }
  // Each animal of the course is met in some practise.
  EXPECT_EQ(ownAnimals.size(), 44u);
}

}  // namespace
}  // namespace starpath
