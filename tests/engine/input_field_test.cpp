/*
 * Drives a small form of input fields with simulated taps, keys and typed text, then compares the
 * stored value, the text shown in the label and the change events. The constructor builds the form
 * anew for every test, and the tests tap a field first because keys and text go to whichever field
 * has the focus. Value and label are checked separately, since a composition or scrolling makes
 * them differ.
 */
#include "engine/ui/text/input_field.h"

#include "support/ink.h"
#include "support/player.h"

namespace starpath {
namespace {

using enum Input::Key;
using ::testing::ElementsAre;

class InputFieldTest : public PlayTest {
 protected:
  InputFieldTest() {
    // Doubled braces are fmt escapes and come out single. The results of Field go in as arguments,
    // so their braces are not read again.
    stage.Set(
        fmt::format(R"({{"name": "form", "components": [{{"class": "Canvas"}}], "children": [{}, {}, {}]}})",
                    Field("name", 0), Field("hidden", 100), Field("code", 200)));
    // The hidden field lies between the other two, so Tab has to skip it to get from name to code.
    Named("hidden")->SetActive(false);
  }

  // Has room for five Chinese characters.
  static std::string Field(std::string_view name, int y) {
    // At font size 40 five characters take 200 of the label's 210 units. The label's left edge is
    // at x = -105, from which the caret and underline positions below follow.
    return fmt::format(R"({{"name": "{}", "position": [0, {}], "size": [220, 60],
      "components": [{{"class": "InputField", "label": "label", "placeholder": "hint"}}],
      "children": [{{"name": "hint"}}, {{"name": "label", "size": [210, 60],
        "components": [{{"class": "Text", "fontSize": 40, "alignment": "MiddleLeft"}}]}}]}})",
                       name, y);
  }

  static InputField& Name() { return Named<InputField>("name"); }
  static InputField& Code() { return Named<InputField>("code"); }
  static std::string Shown() { return Name().label->text; }
  void Hit(std::initializer_list<Input::Key> keys) {
    for (const Input::Key key : keys) player.Hit(key);
  }
};

TEST_F(InputFieldTest, EditsByWholeCharactersAndTellsOfEachChange) {
  std::vector<std::string> told;
  Name().onChanged.Add([&](const std::string& value) { told.push_back(value); });
  Name().onSubmit.Add([&](const std::string& value) { told.push_back("submit " + value); });
  player.Tap("name");
  EXPECT_TRUE(Named("name/hint")->IsActive());
  player.Type("王小\n明");
  EXPECT_FALSE(Named("name/hint")->IsActive());
  // Right and Delete do nothing at the end, nor do Left and Backspace at the start, so neither
  // pair adds an entry to told. The Backspace in between removes 小, and the last Right puts the
  // caret after 王.
  Hit({Right, Delete, Left, Backspace, Home, Left, Backspace, Right});
  player.Type("a");
  Hit({Delete, Home, End, Backspace, Enter});
  EXPECT_THAT(told, ElementsAre("王小明", "王明", "王a明", "王a", "王", "submit 王"));

  Name().SetValue("一二三");
  stage.Step();
  // Characters meet at x = -65 and -25, so a tap at -60 puts the caret after the first one.
  player.Tap(player.Locate(Named("name")) - Vec2(60, 0));
  player.Type("+");
  EXPECT_EQ(Name().GetValue(), "一+二三");
}

TEST_F(InputFieldTest, KeepsToItsLimitAndToDigits) {
  Name().characterLimit = 2;
  Code().characterLimit = 4;
  Code().digitsOnly = true;
  player.Tap("name");
  player.Type("王小明");
  player.Tap("code");
  // Refused characters do not use up the limit: 1, 2, 3 and 4 are kept, and 5 is one too many.
  player.Type("1a 2星345");
  EXPECT_EQ(Name().GetValue(), "王小");
  EXPECT_EQ(Code().GetValue(), "1234");
}

TEST_F(InputFieldTest, EveryWayOfLeavingEndsTextEntry) {
  const std::function<void()> ways[] = {
      [&] { player.Tap(Vec2(10)); },     [&] { player.Hit(Escape); },
      [&] { player.Hit(Enter); },        [&] { Named("form")->SetActive(false); },
      [&] { Named("name")->Destroy(); },
  };
  for (const auto& leave : ways) {
    // One of the ways switches the form off, so each round switches it on again. Destroying the
    // field has to stay last, as later rounds would have nothing to tap.
    Named("form")->SetActive(true);
    player.Tap("name");
    ASSERT_TRUE(Input::TextEntryArea());
    EXPECT_THAT(Input::TextEntryArea()->Center(), IsNear(player.Locate(Named("name")), 0.1f));
    leave();
    stage.Step();
    EXPECT_FALSE(Input::TextEntryArea()) << &leave - ways;
  }
}

TEST_F(InputFieldTest, TabGoesRoundTheFieldsInSightEvenInTheMiddleOfAStep) {
  player.Tap("name");
  // All three inputs are posted before a step runs, so the focus must move between two inputs of
  // the same batch.
  Input::Post(std::string("a"));
  Input::Post(Tab);
  player.Type("b");
  EXPECT_EQ(Name().GetValue(), "a");
  EXPECT_EQ(Code().GetValue(), "b");
  player.Hit(Tab);
  EXPECT_TRUE(Name().HasFocus());
}

TEST_F(InputFieldTest, ShowsABlinkingCaretAndAnUnderlinedComposition) {
  player.Tap("name");
  EXPECT_THAT(InkBounds(stage.Look()).Center(), IsNear(Vec2(-104, 0), 2));
  player.Wait(0.5f);
  EXPECT_TRUE(InkBounds(stage.Look()).Empty());

  const Rect belowTheLine{{-110, -30}, {110, -23}};
  player.Type("王");
  // While a composition is open, Backspace and Enter leave both it and the value alone. Its
  // underline starts after one character, at -105 + 40 = -65.
  Input::Post(Input::CompositionChange{"xiao"});
  Hit({Backspace, Enter});
  EXPECT_EQ(Shown(), "王xiao");
  EXPECT_EQ(Name().GetValue(), "王");
  EXPECT_NEAR(InkBounds(stage.Look(), belowTheLine).min.x, -65, 1);
  player.Type("小");
  EXPECT_EQ(Shown(), "王小");
  EXPECT_TRUE(InkBounds(stage.Look(), belowTheLine).Empty());
}

TEST_F(InputFieldTest, LongContentScrollsWithTheCaret) {
  player.Tap("name");
  player.Type("一二三四五六七八");
  EXPECT_EQ(Shown(), "四五六七八");
  player.Hit(Backspace);
  EXPECT_EQ(Shown(), "三四五六七");
  Hit({Left, Left, Left, Left});
  EXPECT_EQ(Shown(), "三四五六七");
  // The caret now stands right before 三. The view moves back by one so that the character before
  // the caret stays visible.
  player.Hit(Left);
  EXPECT_EQ(Shown(), "二三四五六");
  // Without focus the field shows its content from the start, wherever the caret was.
  Hit({End, Escape});
  EXPECT_EQ(Shown(), "一二三四五");
}

}  // namespace
}  // namespace starpath
