// The assets whose names the app puts together as it plays: from a draw of chance, from a list, or from the
// level's letter, digit or word. A play-through meets one of them by chance at best, so these tables name
// every one that can come up, and the tests look for each in the baked content, for every level where it
// applies.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cctype>
#include <map>
#include <set>

#include "content/baked_content.h"
#include "engine/base/files.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "english/testing/choice_pages.h"
#include "english/testing/test_words.h"
#include "letters/letter_table.h"
#include "numbers/frame/base_num_manager.h"

namespace starpath {
namespace {

// Both ends are included: Range(0, 4) gives five values, "0" to "4". A last value below the first
// gives none.
std::vector<std::string> Range(int first, int last) {
  std::vector<std::string> values;
  for (int n = first; n <= last; ++n) values.push_back(std::to_string(n));
  return values;
}

// The pattern with each of the values in its place "{}".
std::vector<std::string> Each(std::string_view pattern, const std::vector<std::string>& values) {
  // A pattern that needs its value more than once writes "{0}": "Sing/{0}/Audios/{0}.ogg" with "a"
  // gives "Sing/a/Audios/a.ogg". The pattern is known only at run time, so fmt must be told not to
  // check it while compiling.
  std::vector<std::string> names;
  for (const std::string& value : values) names.push_back(fmt::format(fmt::runtime(pattern), value));
  return names;
}

// Keeps the order of the lists and any repeated values.
std::vector<std::string> Join(std::vector<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

struct Drawn {
  const char* where;  // The code that builds the names.
  std::vector<std::string> names;
};

TEST(DrawnAssets, EveryBuiltInNameThatChanceOrAListCanBuildIsBaked) {
  std::vector<std::string> levelIds, stars, rewardScenes, steps;
  for (const CourseLevel& level : CourseLevels()) levelIds.push_back(std::to_string(level.id));
  // Each star has a plain clip and two numbered lines, such as "main_star2.ogg",
  // "main_star2_1.ogg" and "main_star2_2.ogg", which makes nine names.
  for (int star = 1; star <= 3; ++star) {
    stars.push_back(fmt::format("Audios/main_star{}.ogg", star));
    for (int line = 1; line <= 2; ++line)
      stars.push_back(fmt::format("Audios/main_star{}_{}.ogg", star, line));
  }
  std::set<std::string> scenes;
  // Asks for the scene of every draw from 1 to 99 instead of repeating the rule here. Many draws
  // may lead to one scene, so the set keeps each name once.
  for (int draw = 1; draw <= 99; ++draw) scenes.insert(RewardSceneFor(draw));
  for (const std::string& scene : scenes) rewardScenes.push_back("Scenes/" + scene + ".json");
  for (int digit = 1; digit <= 10; ++digit) {
    for (int step = 1; step <= 2; ++step)
      steps.push_back(fmt::format("Audios/learn/step_{}_{}.ogg", digit, step));
  }
  std::vector<std::string> pins;
  for (int digit = 1; digit <= 10; ++digit) {
    for (int pin = 1; pin <= 4; ++pin) pins.push_back(fmt::format("Sprites/pin_{}/{}.png", digit, pin));
  }
  std::vector<std::string> letters, capitals, writing;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string small(1, letter), capital(1, static_cast<char>(std::toupper(letter)));
    letters.push_back(small);
    capitals.push_back(capital);
    const auto game = [&](const std::string& folder, char form) {
      // `value()` throws if a form has no template, so a gap in the letter table ends the test
      // instead of leaving a name out.
      return fmt::format("Write/{}/Prefabs/game_{}.json", folder, TemplateNameOf(form).value());
    };
    // The game writes each form from its own folder; learning the letter writes both from the level's.
    writing.insert(writing.end(), {game(small, letter), game(capital, capital[0]), game(small, capital[0])});
  }
  // Each row pairs the code that builds names with all the names it can build. When that code
  // gains a line, a picture or a wider draw, its row must be widened too, as nothing ties the two
  // together.
  const Drawn drawn[] = {
      {"menu/rewards/success.cpp: the stars' praise, one of two lines", stars},
      {"menu/rewards/reward_star.cpp: one of six lines, or 'fighting' for a star",
       Join({Each("Audios/Star/{}.ogg", Range(1, 6)),
             {"Audios/Star/fighting.ogg"},
             Each("Audios/Effect/main_effect_star{}.ogg", Range(1, 3))})},
      {"core/ui/guide_behaviour.cpp: one of the two math guides",
       Each("Prefabs/guide/mathguide{}.json", Range(1, 2))},
      {"numbers/guides/fruit_guide.cpp: one of four fruits",
       Each("Animations/guide_{}/skeleton.json", {"apple", "orange", "strawberry", "watermelon"})},
      {"numbers/frame/base_num_manager.cpp: one of three praises, then one of the reward scenes",
       Join({Each("Audios/common/dub_praise{}.ogg", Range(1, 3)), rewardScenes})},
      {"numbers/rewards/reward_toy.cpp: a chime of five and a burst of four",
       Join({Each("Audios/gift/show_gift_{}.ogg", Range(0, 4)),
             {"Audios/gift/au_rocket_appear.ogg", "Prefabs/ConfettiBlast.json",
              "Prefabs/ConfettiBlast_1.json"},
             Each("Prefabs/Firework{}.json", {"Yellow", "Green", "Purple", "Red"}),
             Each("Prefabs/Firework{}Cluster.json", {"Yellow", "Green", "Purple", "Red"})})},
      {"numbers/course/write_main.cpp: one of three presses, a digit's title and page",
       Join({Each("Prefabs/UI_Press_{}.json", Range(1, 3)),
             Each("Audios/num_title/title_{}.ogg", Range(1, 10)),
             Each("Sprites/page_{}.png", Range(1, 10))})},
      {"numbers/course/write_learn.cpp: a digit's lines",
       Join({Each("Audios/learn/begin_{}.ogg", Range(1, 10)), steps})},
      {"numbers/frame/card_manager.cpp: the cards of 1 to 10",
       Join(
           {Each("Audios/common/dub_num{}.ogg", Range(1, 10)), Each("Sprites/tipsnum{}.png", Range(1, 10))})},
      {"numbers/rewards/reward_scene.cpp: the four pins of every digit", pins},
      {"numbers/guides: the numbers of a sum, from 0 to 10",
       Each("Sprites/guide/guide_num{}.png", Range(0, 10))},
      {"startup/transitions/loading.cpp: the intro of every kind of module",
       Each("Prefabs/Loading/{}.json", {"Recognize", "Creator", "Draw", "Challenge", "Exam", "loading1"})},
      {"menu/map/main.cpp and startup/splash/startup.cpp: greetings that take turns",
       {"Audios/main/first.ogg", "Audios/main/second.ogg", "Audios/main/no_complete.ogg",
        "Audios/startup/first.ogg", "Audios/startup/second.ogg"}},
      {"menu/map/main.cpp: every level's box",
       Join({Each("Sprites/LevelIcon/{}.png", levelIds), Each("Sprites/LevelNum/{}.png", levelIds)})},
      {"menu/exams/exam_list.cpp: every level's test, on one of five backgrounds",
       Join({Each("Sprites/examlist/thumb/{}.png", levelIds),
             Each("Sprites/examlist/thumb_bg/{}.png", Range(0, 4))})},
      {"english/song: every letter's song, which blows both forms",
       Join({Each("Sing/{0}/Prefabs/big_{0}.json", letters), Each("Sing/{0}/Prefabs/lit_{0}.json", letters),
             Each("Sing/{0}/Audios/{0}.ogg", letters)})},
      {"letters/letter_control.cpp: the name of every letter that is written, in either form",
       Join({Each("Write/{0}/Audios/{0}.ogg", letters), Each("Write/{0}/Audios/{0}.ogg", capitals)})},
      {"letters/write_letter_main.cpp: both forms of every letter, in the game and below the level's letter",
       writing},
  };
  // Counts the names as they are checked, repeated ones included.
  int names = 0;
  for (const auto& [where, list] : drawn) {
    for (const std::string& name : list) {
      ++names;
      EXPECT_TRUE(BakedContent::IsBuiltIn(name)) << name << " is missing, which " << where << " may ask for";
    }
  }
  // Guards against lists that came out empty, which would pass unnoticed. The rows hold 392 names
  // apart from the reward scenes, of which there are 99 at most, and the three for each level. An
  // empty list of levels would thus give 491 at most and fail here.
  EXPECT_GT(names, 500);
}

// The animations that code plays by a drawn number.
TEST(DrawnAssets, EveryAnimationThatChanceCanPlayIsInItsSkeleton) {
  const auto odd = [](int lowest, int highest) {  // A toy appears with 2k + 1 and bursts with 2k + 2.
    std::vector<std::string> names;
    // The bounds are values of k, not animation names: odd(1, 3) gives "3" to "8", and odd(0, 0)
    // gives "1" and "2".
    for (int k = lowest; k <= highest; ++k) {
      names.push_back(std::to_string(2 * k + 1));
      names.push_back(std::to_string(2 * k + 2));
    }
    return names;
  };
  std::set<std::string> starLooks;
  for (const TestKind kind : {TestKind::Number, TestKind::Letter, TestKind::Word}) {
    // Runs from no right answer to all of them, both included, so a kind with 5 pages is tried
    // with 6 scores.
    for (int right = 0; right <= PagesOf(kind); ++right) {
      for (const StarEntrance& entrance : StarEntrances(kind, right)) {
        starLooks.insert(entrance.enter);
        starLooks.insert(entrance.settle);
      }
    }
  }
  // Each skeleton is named without its extension, with the animations that may be asked of it. The
  // star's are gathered above from the function that chooses them, the others are written out as
  // numbers.
  const std::pair<const char*, std::vector<std::string>> skeletons[] = {
      {"Animations/num6/lamp_skeleton", Range(2, 4)},
      {"Animations/numbers/rewards/bubble_skeleton", odd(0, 3)},
      {"Animations/numbers/rewards/gift_skeleton", odd(1, 3)},
      {"Animations/numbers/rewards/popper_skeleton", odd(0, 0)},
      {"Animations/numbers/rewards/small_rocket_skeleton", odd(4, 6)},
      {"Animations/testing/star_skeleton", {starLooks.begin(), starLooks.end()}},
  };
  for (const auto& [skeleton, animations] : skeletons) {
    const Json description = Json::parse(ReadFile(Folders::Resources() / (std::string(skeleton) + ".json")));
    for (const std::string& animation : animations) {
      EXPECT_TRUE(description["animations"].contains(animation))
          << skeleton << " has no animation " << animation;
    }
  }
}

// A test offers beside its target an item drawn a few places further along its kind's list, so every item of
// every list must have its pictures and voices, whichever levels there are.
TEST(DrawnAssets, EveryItemThatATestCanOfferBesideItsTargetHasItsPicturesAndVoices) {
  struct Page {
    int page;
    int lowest, highest;  // The places further along the list.
  };
  // For each kind, the pages that offer pictures and those that offer voices, with the nearest and
  // farthest place an item can be drawn from. {1, 2, 9} is page 1 with places 2 to 9, both
  // included. These ranges are a copy, so they must follow any change to the draw itself.
  const struct {
    TestKind kind;
    std::vector<Page> pictures, voices;
  } tests[] = {
      {TestKind::Number, {{1, 2, 3}}, {{2, 2, 4}}},
      {TestKind::Letter, {{1, 2, 9}, {2, 2, 9}}, {{3, 2, 4}, {4, 2, 4}}},
      {TestKind::Word, {{1, 2, 9}}, {{2, 2, 4}}},
  };
  // The same item is offered beside several targets, so a set keeps each file from being checked
  // and reported again.
  std::set<std::string> names;
  for (const auto& [kind, pictures, voices] : tests) {
    const WordSet set = WordSetOf(kind);
    for (const std::string& target : set.items) {
      for (const Page& page : pictures) {
        for (int r = page.lowest; r <= page.highest; ++r) {
          const std::string offered = DistractorOf(set, kind, target, r);
          // An empty item would only build a meaningless file name, so the test stops here and
          // names the target.
          ASSERT_FALSE(offered.empty()) << target;
          names.insert(TestAssets::Picture(offered, PictureChoicePrefix(kind, page.page)) + ".png");
        }
      }
      for (const Page& page : voices) {
        // A page of voices also shows a picture for the target itself. It does not depend on the
        // draw, so it is added once, outside the loop over the places.
        names.insert(VoiceChoicePicture(kind, page.page, target) + ".png");
        for (int r = page.lowest; r <= page.highest; ++r) {
          names.insert(VoiceChoiceClip(kind, page.page, DistractorOf(set, kind, target, r)) + ".ogg");
        }
      }
    }
  }
  for (const std::string& name : names) EXPECT_TRUE(BakedContent::IsBuiltIn(name)) << name << " is missing";
  EXPECT_GT(names.size(), 150u);
}

// What a level's modules build from its letter or word, in the module's own pack.
TEST(DrawnAssets, EveryLevelsPacksHoldWhatIsNamedFromItsText) {
  int letters = 0, colouring = 0, stepDrawing = 0;
  const BakedContent& content = BakedContent::Get();
  for (const CourseLevel& level : CourseLevels()) {
    SCOPED_TRACE(fmt::format("level {}, '{}'", level.id, level.text));
    // Names are gathered first and checked together below. A digit's level adds none, as neither
    // branch takes it.
    std::vector<std::pair<const char*, std::string>> wanted;  // The pack's type, and the name.
    const std::string& t = level.text;
    if (level.kind == CourseLevel::Letter) {
      ++letters;
      wanted.push_back({"ren", fmt::format("Write/{}/Prefabs/Animal.json", t)});
    } else if (level.kind == CourseLevel::Word) {
      // The popup opens a word's drawing in the step drawing or the colouring book, whichever its pack holds.
      if (content.Has(level.id, "draw", fmt::format("NewDraw/{0}/Prefabs/{0}.json", t))) {
        ++colouring;
        // For "cat" these are the three shared praises, "NewDraw/cat/Audios/cat.mp3" and
        // "NewDraw/cat/Audios/cat_1.mp3".
        for (const std::string& name : Join({Each("NewDraw/Common/Audios/DrawGreat_{}.mp3", Range(1, 3)),
                                             {fmt::format("NewDraw/{0}/Audios/{0}.mp3", t),
                                              fmt::format("NewDraw/{0}/Audios/{0}_1.mp3", t)}})) {
          wanted.push_back({"draw", name});
        }
      } else {
        // Whatever has no colouring page counts as a step drawing, so a word whose pack holds
        // neither kind is reported here, by the missing files of a step drawing.
        ++stepDrawing;
        for (const char* name :
             {"prefabs/{0}.json", "Sprites/food.png", "Sprites/replaceFood.png", "Sprites/legend.png",
              "Audios/word/{0}.mp3", "Audios/word/introduce.mp3", "Audios/word/tts.mp3"}) {
          // The folder is joined to the name before formatting, so one call fills in the word in
          // both: "Draw/cat/prefabs/cat.json". A name without a place of its own, such as
          // "Sprites/food.png", needs it only for the folder.
          wanted.push_back({"draw", fmt::format(fmt::runtime(std::string("Draw/{0}/") + name), t)});
        }
        for (const char* name : {"start", "reply", "effect/gugu", "effect/eat1", "effect/eat2"}) {
          wanted.push_back({"draw", fmt::format("Draw/Common/Audios/{}.mp3", name)});
        }
      }
    }
    for (const auto& [type, name] : wanted) {
      // A built-in asset of the same name also satisfies this, since `Has` looks there after the
      // pack.
      EXPECT_TRUE(content.Has(level.id, type, name)) << name << " is not in the '" << type << "' pack";
    }
  }
  // The exact counts show that no level was missed or put under the wrong kind. The two after them
  // make sure that both ways of drawing a word were tried.
  EXPECT_EQ(letters, 26);
  EXPECT_EQ(colouring + stepDrawing, 44);
  EXPECT_GT(colouring, 0);
  EXPECT_GT(stepDrawing, 0);
}

// Empty pieces are dropped, so "a,,b," gives "a" and "b", and an empty text gives nothing.
std::vector<std::string> Split(const std::string& text, char by = ',') {
  std::vector<std::string> pieces;
  for (size_t at = 0; at <= text.size();) {
    // Without a further separator `find` gives npos, which is cut to the text's length; the last
    // piece then ends there and the next step leaves the loop.
    const size_t end = std::min(text.find(by, at), text.size());
    if (end > at) pieces.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return pieces;
}

// The values that a level script builds names of, from the other values of its scene.
std::vector<std::string> BuiltValues(const std::string& script,
                                     const std::map<std::string, std::string>& values) {
  // A value that the scene lacks reads as empty, so no names are built from it and its absence is
  // not reported by itself.
  const auto value = [&](const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  };
  std::vector<std::string> names;
  // A row of "cat,dog" asks for the values "name_cat" and "name_dog"; the animals of the rounds
  // are treated alike.
  if (script == "HearAndPick") {
    for (const std::string& animal : Join({Split(value("row")), Split(value("rounds"))})) {
      names.push_back("name_" + animal);
    }
  } else if (script == "Lesson") {
    names = Each("praise{}", Range(1, 3));
  } else if (script == "RecognizeLetter") {
    names = {"capital", "small", "animal"};
  } else if (script == "PractiseLetter" || script == "SpellWord") {
    // One value for each character: the word "cat" asks for "name_c", "name_a" and "name_t". A
    // letter that occurs twice is merely checked twice.
    for (const char letter : value(script == "SpellWord" ? "word" : "letters")) {
      names.push_back(std::string("name_") + letter);
    }
  }
  // Any other script gets an empty list here, though the paths among its values are still checked
  // by the test below.
  return names;
}

// A value of a level script that names an asset, or a list of them, is a path, with or without its extension.
bool IsAsset(const BakedContent& content, const BakedContent::Pack& pack, const std::string& path) {
  // The path is tried as it stands first, for values that already carry their extension.
  for (const char* extension : {"", ".ogg", ".mp3", ".png", ".json"}) {
    if (content.Has(pack.level, pack.type, path + extension)) return true;
  }
  return false;
}

TEST(DrawnAssets, EveryValueThatALevelScriptBuildsTheNameOfOrPlaysIsThere) {
  const BakedContent& content = BakedContent::Get();
  std::map<std::string, int> scripts;
  for (const BakedContent::Pack& pack : content.Packs()) {
    for (const fs::path& scene : pack.scenes) {
      SCOPED_TRACE(fmt::format("level {}, {}", pack.level, scene.filename().string()));
      const Json description = Json::parse(ReadFile(scene));
      // Stands in for a missing list. It must outlive the walk below, as `listed` hands out a
      // reference to it.
      const Json none = Json::array();
      // The return type is written out because the walk keeps pointers to the children. Left to be
      // deduced, it would be a copy, and those pointers would dangle.
      const auto listed = [&](const Json& object, const char* key) -> const Json& {
        return object.contains(key) ? object[key] : none;
      };
      std::vector<const Json*> objects;
      for (const Json& object : description["objects"]) objects.push_back(&object);
      // Walks the tree of objects with a stack of pointers into `description`, which must stay
      // unaltered meanwhile. Popping removes only the pointer, so `object` remains good while its
      // children are pushed.
      while (!objects.empty()) {
        const Json& object = *objects.back();
        objects.pop_back();
        for (const Json& child : listed(object, "children")) objects.push_back(&child);
        for (const Json& component : listed(object, "components")) {
          if (component["class"] != "ScriptHostBehaviour") continue;
          const std::string script = component["scriptName"].get<std::string>();
          ++scripts[script];
          std::map<std::string, std::string> values;
          for (const Json& value : listed(component, "valueParams")) {
            // Values that are not strings are kept as their JSON text, so the number 3 becomes "3"
            // and can be split and searched like the rest.
            const Json& text = value["value"];
            values[value["name"].get<std::string>()] =
                text.is_string() ? text.get<std::string>() : text.dump();
          }
          // Checks that the scene has each value the script will ask for by a built name; whether
          // the value leads to an asset is left to the next loop.
          for (const std::string& name : BuiltValues(script, values)) {
            EXPECT_TRUE(values.contains(name)) << script << " asks for the value " << name;
          }
          for (const auto& [name, value] : values) {
            for (const std::string& piece : Split(value)) {
              // Only a piece with a slash is taken for a path. Words, letters and numbers have
              // none and are passed over, and so would be the name of an asset that lies directly
              // in the resources folder.
              if (piece.find('/') == std::string::npos) continue;
              EXPECT_TRUE(IsAsset(content, pack, piece))
                  << script << "'s value " << name << " names " << piece;
            }
          }
        }
      }
    }
  }
  // Without these counts the test would pass if no scene were found or a script were renamed.
  // Indexing the map gives 0 for a script that was not met, which fails as well.
  for (const char* script : {"HearAndPick", "Lesson", "RecognizeLetter", "PractiseLetter", "SpellWord"}) {
    EXPECT_GE(scripts[script], 20) << script;
  }
}

}  // namespace
}  // namespace starpath
