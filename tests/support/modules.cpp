/*
 * Plays whole modules of the app from their first scene to their reward or closing list, by touch
 * alone. Each function waits for its scene, then for a sign that the scene is ready, such as an
 * object at full size or a clip that has started, and only then taps or drags. The functions keep
 * no state of their own, but Ears records the clips that have started, and callers pass an index
 * into that record to tell new sounds from old ones. Writing, rubbing, digit games and rewards are
 * handed to the other support helpers.
 */
#include "support/modules.h"

#include <map>

#include "core/touch/move_target_touch.h"
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/step/scene1_control.h"
#include "drawing/step/step_rules.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "numbers/frame/base_num_manager.h"
#include "support/colouring_parts.h"
#include "support/digit_play.h"
#include "support/letter_writer.h"
#include "support/number_rewards.h"
#include "support/scratch_card.h"

namespace starpath::modules {
namespace {

const std::string kNameClip = "Audios/words/name_";

// Nothing is being dragged or gliding, so that the next drag can start.
bool Settled() {
  // Both flags must be down: a piece that has been let go may still be gliding to its place.
  const auto& game = Named<MoveTargetTouch>("game");
  return !game.isTouched && !game.isMoveing;
}

// Whether the object stands on the screen.
bool Seen(const Player& player, const ObjectRef& object) {
  if (!object || !object->IsActive()) return false;
  // Locate throws for an object that it cannot place on the screen, which here simply means that
  // it is not seen.
  try {
    player.Locate(object);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void WaitForTheReward(Stage& stage) {
  stage.WaitUntil([] { return SceneObject::Find("RewardStar(Clone)") != nullptr; }, 90);
}

}  // namespace

Ears::Ears() {
  // Clips are added in the order they start, so a position in the list also marks a moment in
  // time.
  Audio::OnClipStarted().Add(this, [this](const AudioClip& clip) { heard_.push_back(clip.Path()); });
}

std::string Ears::Hears(Stage& stage, const std::string& part, size_t from) const {
  std::string found;
  stage.WaitUntil(
      [&] {
        for (size_t i = from; i < heard_.size(); ++i) {
          // There is no break, so the latest match wins if several clips have started since
          // `from`.
          if (heard_[i].find(part) != std::string::npos) found = heard_[i];
        }
        return !found.empty();
      },
      30);
  return found;
}

void Lesson(Stage& stage, Player& player, const std::vector<std::string>& targets) {
  player.WaitForScene("LearnScene_1");
  for (const std::string& target : targets) {
    // Targets grow into view; near full size the tap no longer meets one that is still moving into
    // place.
    stage.WaitUntil([&] { return player.CanTouch(target) && Named(target)->LocalScale().x > 0.99f; }, 60);
    stage.Wait(1);
    player.Tap(target);
    stage.WaitUntil([&] { return !Named(target)->IsActive(); }, 10);
  }
  WaitForTheReward(stage);
}

void LetterLesson(Stage& stage, Player& player) {
  Lesson(stage, player, {"TouchCapital", "TouchSmall", "TouchAnimal"});
}

void WordLesson(Stage& stage, Player& player) {
  Lesson(stage, player, {"TouchAnimal", "TouchWord"});
}

void Recognise(Stage& stage, Player& player, char letter) {
  player.WaitForScene("RecognizeScene_1");
  ChooseTheLetter(stage, player, letter);
  WriteLetters(player, stage, {static_cast<char>(std::toupper(letter)), letter});
  WaitForTheReward(stage);
}

void ChooseTheLetter(Stage& stage, Player& player, char letter) {
  stage.WaitUntil([] { return SceneObject::Find("hand")->IsActive(); }, 20);
  // Two swipes to the left, each from 180 units right of the pager's middle to 220 left of it,
  // turn the cards over to the question.
  for (int card = 0; card < 2; ++card) {
    const Vec2 middle = player.Locate(Named("pager"));
    player.Drag(middle + Vec2(180, 0), middle - Vec2(220, 0), 0.25f);
    player.Wait(0.5f);
  }
  std::string right;
  stage.WaitUntil(
      [&] {
        bool allUp = true;
        for (const std::string badge : {"option1", "option2", "option3"}) {
          allUp = allUp && player.CanTouch(badge) && Named(badge)->LocalScale().x > 0.99f;
          const std::string shown = Named<Image>(badge + "/letter").sprite->Path();
          // For the letter b the sprite's path must contain "capb_". The search goes on in each
          // poll even while some badges are still growing, so the answer is known once all three
          // are up.
          if (shown.find(fmt::format("cap{}_", letter)) != std::string::npos) right = badge;
        }
        return allUp;
      },
      30);
  // The question is asked first.
  player.Wait(3);
  player.Tap(right);
  player.WaitForScene("RecognizeScene_2");
}

void Song(Stage& stage, Player& player) {
  player.WaitForScene("SingScene_1");
  WaitForTheReward(stage);
}

void LetterPractise(Stage& stage, Player& player, char letter) {
  player.WaitForScene("GameScene_1");
  WriteLetters(player, stage, {static_cast<char>(std::toupper(letter)), letter});
  player.WaitForScene("GameScene_2");
  stage.Wait(2);
  // The scene holds only some of the capitals, so the whole alphabet is tried and the absent ones
  // are passed over.
  for (char capital = 'a'; capital <= 'z'; ++capital) {
    if (!SceneObject::Find(fmt::format("cap_{}", capital))) continue;
    player.Drag(fmt::format("cap_{}", capital), fmt::format("pool_{}", capital));
    stage.WaitUntil(Settled);
    player.Wait(1);
  }
  player.WaitForScene("GameScene_3");
  RubAway(player, stage, "scratch/mask");
}

void WordPractise(Stage& stage, Player& player, const Ears& ears, size_t from, const std::string& word) {
  player.WaitForScene("GameScene_1");
  // Three names, each picked when it is said.
  for (int round = 0; round < 3; ++round) {
    const std::string clip = ears.Hears(stage, kNameClip, from);
    // What follows the prefix names the animal: a clip ending in "name_cat" leads to a tap on
    // "animal_cat".
    const std::string target = clip.substr(clip.find(kNameClip) + kNameClip.size());
    // Moved up before the tap, so that only praise that starts after it is accepted. It moves
    // again after the praise, so that the next round cannot pick up the name just answered.
    from = ears.Count();
    player.Tap("animal_" + target);
    ears.Hears(stage, "Audios/words/right", from);
    from = ears.Count();
  }
  player.WaitForScene("GameScene_2");
  WriteLetters(player, stage, word, kWritingFast);

  // The animals of the sum, counted as they stand.
  player.WaitForScene("GameScene_3");
  std::vector<ObjectRef> digits;
  for (int n = 1; n <= 10; ++n) {
    if (const ObjectRef digit = SceneObject::Find(fmt::format("digit_{}", n))) digits.push_back(digit);
  }
  stage.WaitUntil(
      [&] {
        return std::ranges::all_of(
            digits, [&](const ObjectRef& d) { return player.CanTouch(d) && d->LocalScale().x > 0.99f; });
      },
      30);
  stage.WaitUntil([] { return Named("btnMathGuide")->IsActive(); }, 20);
  int standing = 0;
  // Each friend that is seen adds one, so three on the screen lead to a tap on "digit_3". Those
  // hidden or off the screen do not count.
  for (int i = 1; i <= 10; ++i) standing += Seen(player, SceneObject::Find(fmt::format("friend_{}", i)));
  player.Tap(fmt::format("digit_{}", standing));

  player.WaitForScene("GameScene_4");
  // The hand has faded in by now, which shows that the card is ready to be rubbed.
  stage.WaitUntil([] { return Named("hand")->opacity > 0.9f; }, 10);
  RubAway(player, stage, "card");
  stage.WaitUntil([] { return Named("successStar")->LocalScale().x > 0.99f; }, 30);
}

void Spelling(Stage& stage, Player& player, const std::string& word) {
  player.WaitForScene("CreatorScene_1");
  for (size_t i = 0; i < word.size(); ++i) {
    // The position is part of the name, which keeps repeated letters apart: in "egg" the tiles are
    // tile_1_e, tile_2_g and tile_3_g.
    const std::string slot = fmt::format("slot_{}_{}", i + 1, word[i]);
    const std::string tile = fmt::format("tile_{}_{}", i + 1, word[i]);
    stage.WaitUntil([&] { return player.CanTouch(tile); }, 20);
    player.Drag(tile, slot);
    stage.WaitUntil(Settled);
    stage.Wait(0.5f);
  }
  WaitForTheReward(stage);
}

namespace {

Scene1Control& StepControl() {
  return Named<Scene1Control>("Main Camera");
}

}  // namespace

// Paints the current step with one drag for each row of check points. The points are grouped by
// their y, with the leftmost and rightmost x kept for each group, and the rows are then painted in
// rising order of y.
void Scribble(Player& player) {
  Scene1Control& control = StepControl();
  const int step = control.CurrentStep();
  std::map<float, std::pair<float, float>> rows;
  for (const Vec2& point : control.TotalCheckPoint()) {
    auto [found, fresh] = rows.try_emplace(point.y, point.x, point.x);
    found->second = {std::min(found->second.first, point.x), std::max(found->second.second, point.x)};
  }
  const float half = control.BrushSize() / 2;
  for (const auto& [y, ends] : rows) {
    // The step may be complete before all rows are done; painting on would put this step's strokes
    // into the next one.
    if (control.CurrentStep() != step) return;
    // With a brush of 40, a row at y 100 from x 10 to 90 is dragged from (2, 120) to (138, 120):
    // half a brush up, and 8 units past either end.
    player.Drag({ends.first - 8, y + half}, {ends.second + 2 * half + 8, y + half}, 0.4f);
  }
}

namespace {

void PaintStepByStep(Stage& stage, Player& player, int steps) {
  stage.WaitUntil([] { return StepControl().isStartAudioStop; }, 30);
  for (int step = 0; step < steps; ++step) {
    // There are five circles in use, 0 to 4, so the sixth step goes back to ColorCircle0.
    stage.WaitUntil([&] { return player.CanTouch(fmt::format("ColorCircle{}", step % 5)); }, 10);
    player.Tap(fmt::format("ColorCircle{}", step % 5));
    Scribble(player);
    // Scribble must move the drawing on by exactly one step. Failing here names the step, where a
    // later wait would only run out of time.
    if (StepControl().CurrentStep() != step + 1)
      throw std::runtime_error(fmt::format("Step {} of the drawing stays unpainted", step + 1));
  }
  // Asked for the word, the child says it, or the time to speak runs out.
  stage.WaitUntil([] { return StepControl().startRead; }, 40);
}

void ColourEveryPart(Stage& stage, Player& player) {
  stage.WaitUntil([] { return Named<Button>("BtnFinish").interactable; }, 30);
  // The parts belong to the shape that is current now, so this comes after the wait for the finish
  // button.
  const std::vector<ObjectRef> parts = DrawGameManager::CurrentShape()->Child("Parts")->Children();
  for (size_t i = 0; i < parts.size(); ++i) {
    player.Tap("bucket");
    // The buckets are numbered 1 to 12 and start over: the first and the thirteenth part both get
    // bucket1.
    player.Tap(fmt::format("ToolContents/bucket{}", i % 12 + 1));
    player.Tap(Vec2(Camera::Main()->ToScreen({DeepestPointOf(parts[i]), 0})));
  }
  stage.Wait(1);
  player.Tap("BtnFinish");
}

}  // namespace

void Drawing(Stage& stage, Player& player, const std::string& word) {
  player.WaitForScene("DrawScene_1");
  // A word with steps is painted step by step; one without is coloured part by part.
  if (const auto steps = StepsOf(word)) {
    PaintStepByStep(stage, player, steps->totalStep);
  } else {
    ColourEveryPart(stage, player);
  }
  player.WaitForScene("RewardStar");
}

void NumberCourse(Stage& stage, Player& player, int digit) {
  player.WaitForScene("Write_Learn");
  // Once it has been introduced, a tap stops the walking digit, and it takes its place.
  stage.Wait(6.5f);
  player.Tap(fmt::format("ani_num_{}", digit));
  player.WaitForScene(fmt::format("Write_{}", digit));
  // The digit's game expects to be started only once the teaching is over.
  stage.WaitUntil([] { return !Named<BaseNumManager>("manager").isTeaching; }, 40);
  PlayDigitGame(digit, player, stage);
  CountTheCards(player, stage);

  constexpr float kWalkOff = 20;
  stage.WaitUntil(
      [] { return Scenes::ActiveName() == "Write_Ping" || Scenes::ActiveName() == "Write_Ping1"; }, kWalkOff);
  // Either of two scenes may follow, so the name is noted while it is active and tells the last
  // helper which scene has to be left.
  const std::string reward = Scenes::ActiveName();
  number_rewards::WaitForPiecesToSettle(stage);
  for (int k = 1; k <= number_rewards::kPieces; ++k) number_rewards::PutHome(player, stage, k);
  number_rewards::TapToysUntilTheSceneLeaves(player, stage, reward);
}

namespace {

// The content of the view of questions that is shown.
ObjectRef QuestionPages() {
  // Returns the content of the first of the three views that is active.
  for (const char* kind : {"Alpha", "Num", "Word"}) {
    const ObjectRef view = Named(fmt::format("{}TestView", kind));
    if (view->IsActive()) return Named(view->name + "/pages/Content");
  }
  throw std::runtime_error("No view of the test is shown");
}

}  // namespace

void Test(Stage& stage, Player& player) {
  player.WaitForScene("TestingScene");
  stage.Wait(1);
  const ObjectRef pages = QuestionPages();
  // The content lies two levels below its view, whose name is needed again for the submit button.
  const std::string view = pages->Parent()->Parent()->name;
  const int count = pages->ChildCount();
  for (int number = 1; number <= count; ++number) {
    const ObjectRef page = pages->ChildAt(number - 1);
    // A page with a "choose_right" child is answered by a tap on it; a page without one is a
    // reading page, done when its finish button shows.
    if (const ObjectRef right = page->Child("choose_right")) {
      stage.WaitUntil([&] { return player.CanTouch(right); }, 20);
      stage.Wait(2);  // The question is heard out.
      player.Tap(right);
      stage.Wait(0.5f);
    } else {
      // The page asks, listens, and then offers the recording and a second try.
      stage.WaitUntil([&] { return page->Child("ReadFinishBtn")->IsActive(); }, 20);
    }
    // The last page is followed by submitting and not by another page.
    if (number == count) break;
    player.Tap("btnNext");
    stage.Wait(4);
  }
  player.Tap(view + "/submit");
  stage.Wait(0.5f);
  player.Tap("SubmitModule/yes");
  stage.WaitUntil([] { return Named("ResultTitle")->IsActive(); }, 5);
  stage.Wait(4);  // The stars come in.
  player.Tap("finish");
  player.WaitForScene("ExamList");
  stage.Wait(1);
}

}  // namespace starpath::modules
