/*
 * Runs short Lua samples inside a staged scene and checks what they do, mostly through a text
 * diary. A sample is joined to a small Lua library, signed, written to disk and loaded by
 * AppDomainBll, and a host component in the scene then runs its Sample class. The script's note
 * function broadcasts words on the messenger, the fixture collects them, and the tests compare the
 * collected string. Load failures come back by a second message, while runtime faults are looked
 * up in the stage's log.
 */
#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "engine/script/signature.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/text/text.h"
#include "startup/scripts/app_domain.h"
#include "startup/scripts/script_host.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using ::testing::HasSubstr;

// Ahead of each sample: `note` writes to the diary, and Base keeps the parameters.
constexpr std::string_view kLibrary = R"(--@file library.lua
function note(...)
  for _, word in ipairs { ... } do TextMessenger.Broadcast("note", tostring(word)) end
end
local Base = class("Base", Behaviour)
function Base:ParamsLoaded(values, objects) self.values, self.objects = values, objects end
class("Sample", Base)
--@file sample.lua
)";

// Shared state for the tests: what scripts noted, the last load failure, and the host that drives
// the loading routine. Tests use Run when the domain should exist before the scene, and call
// SetScene and Load themselves when the order matters.
class ScriptTest : public PlayTest, public Referable {
 protected:
  ScriptTest() {
    // Must match the name that note in kLibrary broadcasts under; otherwise the diary would stay
    // empty.
    Messenger<std::string>::AddListener("note", this, &ScriptTest::Note);
    Messenger<std::string, std::string>::AddListener(MsgConst::LoadAssemblyFail, this, &ScriptTest::Failed);
  }

  // Signs with the key file named at build time, so a sample made here passes the signature check
  // that OnlySignedSourceTextRuns provokes with altered bytes.
  static Bytes Signed(std::string_view source) {
    return SignScript(source, ReadFile(STARPATH_SCRIPT_KEY_FILE));
  }

  // Returns once loading has ended, whether it worked or not, so callers must look at failure or
  // IsReady to tell which. Successive loads overwrite the same file.
  void LoadFile(const Bytes& content) {
    const fs::path file = stage.DataFolder() / "Level.dll";
    WriteFile(file, content);
    // LoadAssembly is a routine and makes progress only while the stage runs frames, hence the
    // wait below.
    const RoutineHandle loading = routines.Start(AppDomainBll::LoadAssembly(file));
    stage.WaitUntil([&] { return !loading.IsRunning(); });
  }
  // kLibrary ends with its own file marker for sample.lua, so line numbers in script errors count
  // from the first line of the sample, not of the joined text.
  void Load(std::string_view sample) { LoadFile(Signed(fmt::format("{}{}", kLibrary, sample))); }

  // The host carries a collider so that taps and triggers can reach it. Its parameters include one
  // without a name, and an object parameter that points to the label in the separate canvas tree.
  void SetScene() {
    stage.Set(R"({"name": "host", "components": [{"class": "BoxCollider", "size": [1, 1]},
      {"class": "ScriptHostBehaviour", "scriptName": "Sample",
       "valueParams": [{"name": "word", "value": "cat"}, {"name": "", "value": "nameless"}],
       "objectParams": [{"name": "sign", "value": "label"}]}]},
      {"name": "canvas", "components": [{"class": "Canvas"}], "children": [
        {"name": "label", "components": [{"class": "Text"}]},
        {"name": "button", "position": [300, 0], "size": [100, 100],
         "components": [{"class": "Image", "solid": true}, {"class": "Button"}]}]})");
  }
  // With the domain already loaded, the host's OnCreate and OnStart have run by the time this
  // returns; several tests check results straight afterwards without stepping.
  void Run(std::string_view sample) {
    Load(sample);
    SetScene();
  }

  // Empties the diary as it reads it, so the next check sees only newer words. Tests that read
  // diary directly see everything noted so far.
  std::string TakeDiary() { return std::exchange(diary, ""); }
  // Adds a space after every word, which is why expected strings end in one, and why one note of
  // three words looks the same as three notes.
  void Note(const std::string& word) { diary += word + " "; }
  void Failed(const std::string&, const std::string& error) { failure = error; }

  RoutineHost routines;
  std::string diary;
  std::string failure;
};

// Here the scene comes first, so the host exists before there is a domain. The expected text lacks
// "own": the values come from Base's ParamsLoaded, and Sample's version leaves no entry. The
// nameless parameter is dropped, so looking it up gives nil and notes "true".
TEST_F(ScriptTest, AHostWaitsForTheDomainThenGivesParametersCreationAndStart) {
  SetScene();
  Load(R"(
    function Sample:ParamsLoaded() note "own" end
    function Sample:OnCreate() note(self.values.word, self.values[""] == nil, self.objects.sign.name) end
    function Sample:OnStart() note "start" end
    function Sample:OnDestroy() note "destroy" end)");
  stage.Step(3);
  EXPECT_EQ(TakeDiary(), "cat true label start ");

  // The scene outlives the holder, and takes the domain with it.
  AppDomainBll::DestoryInstance();
  stage.Set();
  EXPECT_EQ(TakeDiary(), "destroy ");
}

// The label ends at (20, 40), which is vec(10, 20) * 2 added to its start at the origin. The extra
// parentheses around pcall keep only its first result, so the error text for the destroyed object
// is not noted.
TEST_F(ScriptTest, ReachesWhatTheRegistryDescribes) {
  Run(R"(
    function Sample:OnStart()
      local sign = self.objects.sign
      sign:GetComponent(Text).text = "你好"
      sign:GetComponent(Drawable).color = "#ff0000"
      sign.position = sign.position + vec(10, 20) * 2
      StoredSettings.SetInt("seen", EnglishHelper.Star + StoredSettings.GetInt("absent"))
      note(SceneObject.Find "label" == sign, SceneObject.Find "nobody" == nil, #sign.parent.children)
      SceneObject.Find("button"):GetComponent(Button).onClick = function()
        sign:Destroy()
        self:After(0.1, function() note(alive(sign), (pcall(function() return sign.name end))) end)
      end
    end)");
  EXPECT_EQ(Named<Text>("label").text, "你好");
  EXPECT_EQ(Named<Text>("label").color, (Color{1, 0, 0}));
  EXPECT_EQ(Named("label")->AnchoredPosition(), Vec2(20, 40));
  EXPECT_EQ(StoredSettings::GetInt("seen"), 3);
  player.Tap("button");
  // Longer than the script's 0.1 second delay, so the check for the destroyed label has run.
  stage.Wait(0.2f);
  EXPECT_EQ(diary, "true true 2 false false ");
}

// OnCreate runs inside AddComponent but OnStart later, so a field set right after adding, such as
// trick, is there for OnStart. The kennel's Pet has no trick, and ipairs in note stops at nil, so
// it adds no word. Looking up Pet does not find a Dog, though Dog derives from it.
TEST_F(ScriptTest, AddsAndFindsScriptComponents) {
  Run(R"(
    local Pet = class("Pet", Behaviour)
    class("Dog", Pet)
    function Pet:OnCreate() note("born on " .. self.object.name) end
    function Pet:OnStart() note(self.trick) end
    function Pet:AnimationEvent4(word) note(self.object.name .. " hears " .. word) end
    function Sample:OnStart()
      SceneObject.Create("kennel"):AddComponent(Pet)
      local dog = self.object:AddComponent(Dog)
      dog.trick = "sit"
      note(self.object:GetComponent(Dog) == dog, self:GetComponent(Dog) == dog, self:GetComponent(Pet) == nil)
      note(self.object:AddComponent(AudioSource).volume)
    end)");
  EXPECT_EQ(TakeDiary(), "born on kennel born on host true true true 1.0 sit ");
  // Without a host component to pass them on, animation events come straight to the script.
  Named("kennel")->Send("AnimationEvent4", Value("bark"));
  EXPECT_EQ(TakeDiary(), "kennel hears bark ");
}

// The 31 is one frame for the bare wait() plus 30 for half a second at 60 frames a second.
// Countdown starts at 3, so MoveNext returns true, true, then false, and Dispose follows. Story
// then waits for ready, set after one second, and stops the other routine before its two seconds
// are up.
TEST_F(ScriptTest, RoutinesWaitAndCanBeStopped) {
  Run(R"(
    local Countdown = class "Countdown"
    function Countdown:MoveNext() self.n = self.n - 1 return self.n > 0 end
    function Countdown:Dispose() note "disposed" end
    function Sample:Story(first)
      local start = Time.frame
      wait()
      wait(0.5)
      note(first, Time.frame - start)
      wait(setmetatable({ n = 3 }, Countdown))
      wait(function() return self.ready end)
      self:Stop(self.other)
      note "end"
    end
    function Sample:OnStart()
      self:Start(self.Story, self, "begin")
      self.other = self:Start(function() wait(2) note "too late" end)
      self:After(1, "InvokeMethod2")
    end
    function Sample:InvokeMethod2() note "ready" self.ready = true end)");
  // Outlasts the two second routine, so "too late" would show in the diary if Stop had not worked.
  stage.Wait(3);
  EXPECT_EQ(diary, "begin 31 disposed ready end ");
}

// Handlers are put on the class in a loop, and each notes its own event name and arguments, so the
// diary shows both which events arrived and in what order.
TEST_F(ScriptTest, ReceivesTheScenesEvents) {
  Run(R"(
    for _, event in ipairs { "OnPointerDown", "OnPointerUp", "OnPointerClick", "AnimationEvent5", "OnTweenComplete",
                             "OnAppPause", "OnChildrenChanged", "OnVisible", "OnInvisible" } do
      Sample[event] = function(self, ...) note(event, ...) end
    end
    function Sample:OnTriggerBegin(other) note(other.object.name) end
    function Sample:AnimationEvent1()
      local ball = SceneObject.Create "ball"
      ball:AddComponent(CircleCollider).isTrigger = true
      ball.position = vec(5, 0)
      TweenUtil.MoveTo(ball, self.object, vec(0, 0), 1, 0, "rolled")
    end
    function Sample:AnimationEvent2()
      self.object:AddComponent(SpriteRenderer).sprite = "dot"
      SceneObject.Create("child", self.object)
      self:After(0.1, function() self.object.position = vec(99, 0) end)
    end)");
  player.Tap("host");
  EXPECT_EQ(TakeDiary(), "OnPointerDown OnPointerUp OnPointerClick ");
  Named("host")->Send("AnimationEvent5", Value("text"));
  stage.TheEngine().SetFocus(false);
  EXPECT_EQ(TakeDiary(), "AnimationEvent5 text OnAppPause true ");
  Named("host")->Send("AnimationEvent1");
  // The move takes one second. The ball touches the host's collider before it arrives, so the
  // trigger is noted ahead of the tween's completion.
  stage.Wait(1.1f);
  EXPECT_EQ(TakeDiary(), "ball OnTweenComplete rolled ");
  // The picture has to exist before AnimationEvent2 assigns it to the sprite by name.
  stage.AddPicture("dot", Bitmap(4, 4));
  Named("host")->Send("AnimationEvent2");
  // Covers the 0.1 second delay after which the host jumps to x = 99 and out of view, giving
  // OnInvisible after OnVisible.
  stage.Wait(0.2f);
  EXPECT_EQ(TakeDiary(), "OnChildrenChanged OnVisible OnInvisible ");
}

// Listeners are added while the script loads, not by a component. Declaring once as a local
// function lets its body refer to itself, so it can remove the very function that was added;
// "second" then finds no listener.
TEST_F(ScriptTest, ListensOnTheBusForAsLongAsItsDomainLives) {
  Run(R"(
    local function once(word, object)
      note(word, object.name)
      TextObjectMessenger.RemoveListener("once", once)
    end
    TextObjectMessenger.AddListener("once", once)
    IntMessenger.AddListener("Main_count", note))");
  for (const char* word : {"first", "second"})
    Messenger<std::string, ObjectRef>::Broadcast("once", word, Named("host"));
  Messenger<int>::Broadcast("Main_count", 1);
  AppDomainBll::DestoryInstance();
  // The host in the scene still holds the domain after DestoryInstance, so the scene must go too
  // before the count of 2 can fall on no listener.
  stage.Set();
  Messenger<int>::Broadcast("Main_count", 2);
  EXPECT_EQ(diary, "first host 1 ");
}

// note itself is the callback, so the diary shows its three arguments in order: true, 200 and the
// body.
TEST_F(ScriptTest, FetchesFromTheWeb) {
  ScriptedServer server;
  server.AlwaysSay(ScriptedServer::Reply::Of("hello"));
  Run(fmt::format("function Sample:OnStart() WebRequest.Get(self.component, '{}', note) end",
                  server.Address()));
  stage.Step(2);
  EXPECT_EQ(diary, "true 200 hello ");
}

// OnFrame runs again on later frames, yet a fault may be logged only once. Faults raised inside a
// started routine must still be reported under Sample.OnFrame.
TEST_F(ScriptTest, AFaultIsLoggedOnceWithClassMethodAndLineAndTheAppGoesOn) {
  const std::pair<const char*, const char*> faults[] = {
      {"local x = nil + 1", "arithmetic"},
      {"self.object.colour = 1", "no field 'colour'"},
      {"self.object:SetActive 'yes'", "expected true or false"},
      {"self.object.SetActive(true)", "with ':'"},
      {"self:Start(function() wait(0.01) error 'late' end)", "late"},
      {"local t = {} t.t = t self.object.name = t", "contains itself"},
      {"while true do end", "run too long"},
      {"while true do pcall(function() while true do end end) end", "run too long"},
      {"self:Start(function() wait() while true do end end)", "run too long"},
      {"while true do self.object:Send 'InvokeMethod1' end", "run too long"},
      {"io.open '/etc/passwd'", "unknown name 'io'"},
      {"AudioHelper.PlayNetworkAudio(nil, 'http://x/', '/etc/')", "only below the save folder"},
      {"os.execute 'true'", "unknown name 'os'"},
      {"require 'io'", "unknown name 'require'"},
      {"load 'return 1'", "unknown name 'load'"},
      {"dofile '/etc/passwd'", "unknown name 'dofile'"},
      {"debug.sethook()", "unknown name 'debug'"},
      {"package.loadlib()", "unknown name 'package'"},
      {"getmetatable(self.object).__gc(1)", "attempt to index"},
      {"setmetatable({}, { __gc = function() while true do end end })", "finalisers"},
  };
  for (const auto& [line, complaint] : faults) {
    SCOPED_TRACE(line);
    Run(fmt::format("function Sample:OnFrame()\n{}\nend", line));
    // Counted after Run because the fault may already have been logged while the scene was being
    // set; the steps may then add at most one more.
    const int before = stage.log.Count("Script error in Sample.OnFrame: sample.lua:2: ");
    stage.Step(3);
    EXPECT_LE(stage.log.Count("Script error in Sample.OnFrame: sample.lua:2: "), before + 1);
    EXPECT_EQ(stage.log.TakeErrors(complaint), 1);
    stage.Set();
  }
  // Across the whole loop the prefix must appear once per fault, which also catches a fault logged
  // with a wrong class, method or line.
  EXPECT_EQ(stage.log.Count("Script error in Sample.OnFrame: sample.lua:2: "), std::ssize(faults));
}

// The hoard case would need 100,000 strings of over 10,000 characters, about a gigabyte. In the
// last case the addition after f() rules out a tail call, so the stack really grows.
TEST_F(ScriptTest, MemoryAndRecursionAreBounded) {
  const std::pair<const char*, const char*> bombs[] = {
      {"local s = 'x' while true do s = s .. s end", "not enough memory"},
      {"hoard = {} for i = 1, 1e5 do hoard[i] = ('x'):rep(1e4) .. i end", "not enough memory"},
      {"self.object:Send 'InvokeMethod1'", "nested too deeply"},
      {"local function f() return 1 + f() end f()", "Sample.InvokeMethod1"},
  };
  for (const auto& [line, complaint] : bombs) {
    Run(fmt::format("function Sample:InvokeMethod1() {} end", line));
    Named("host")->Send("InvokeMethod1");
    EXPECT_EQ(stage.log.TakeErrors(complaint), 1) << line;
    stage.Set();
  }
}

// The first four files fail on the signature (签名); the rest are properly signed and fail later, as
// a binary chunk, a syntax error and an endless loop. LoadFile adds no library, so the script
// broadcasts its note directly.
TEST_F(ScriptTest, OnlySignedSourceTextRuns) {
  const Bytes good = Signed("TextMessenger.Broadcast('note', 'ran')");
  const std::pair<Bytes, const char*> files[] = {
      {good + " ", "签名"},
      {good.substr(good.find('\n') + 1), "签名"},
      {SignScript("TextMessenger.Broadcast('note', 'ran')", std::string(64, '7')), "签名"},
      {"", "签名"},
      {Signed("\x1bLuaT"), "binary chunk"},
      {Signed("function ("), "script:1:"},
      {Signed("while true do end"), "run too long"},
  };
  for (const auto& [file, complaint] : files) {
    LoadFile(file);
    EXPECT_FALSE(AppDomainBll::getInstance().IsReady());
    // Clearing failure as it is read keeps one file's message from satisfying the check for the
    // next.
    EXPECT_THAT(std::exchange(failure, ""), HasSubstr(complaint));
    EXPECT_EQ(stage.log.TakeErrors(complaint), 1);
  }
  EXPECT_EQ(diary, "");
  // A good file still loads after all the rejected ones, and the empty diary just before shows
  // that none of those left a note.
  LoadFile(good);
  EXPECT_TRUE(AppDomainBll::getInstance().IsReady());
  EXPECT_EQ(diary, "ran ");
}

}  // namespace
}  // namespace starpath
