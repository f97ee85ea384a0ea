/*
 * Drives coroutines on a component step by step and compares a diary of what they reached, and
 * when. Each entry carries the step counted from `start`, so one string proves both order and
 * timing. At sixty steps a second, 0.1 seconds are six steps.
 */
#include <thread>

#include "support/player.h"

namespace starpath {
namespace {

class RoutineTest : public PlayTest {
 protected:
  // Notes the step in which it was reached, counted from the start of the test.
  void Note(std::string_view what) { diary += fmt::format("{}@{} ", what, Time::Frame() - start); }

  Routine Nap(float seconds) {
    co_await Seconds(seconds);
    Note("woke");
  }

  Routine Story() {
    Note("begin");
    co_await NextFrame();
    co_await Nap(0.1f);
    co_await EndOfFrame();
    Note("late");
    co_await Until([this] { return open; });
    Note("end");
  }

  // Does something to itself from within a routine that it awaits.
  Routine Turn(std::function<void()> onItself) {
    // A shared_ptr calls its deleter even for a null pointer, so this notes the moment when the
    // routine's locals are destroyed, however it ends.
    const std::shared_ptr<void> local(nullptr, [this](void*) { Note("unwound"); });
    co_await Act(onItself);
    Note("went on");
    co_await NextFrame();
    Note("survived");
  }

  // The action is taken by value so that it lives in the coroutine's frame; a reference could
  // dangle after the first wait.
  Routine Act(std::function<void()> action) {
    co_await NextFrame();
    action();
    Note("acted");
  }

  Routine Work(std::function<void()> work) {
    co_await OnWorker(work);
    Note("worked");
  }

  ObjectRef object = SceneObject::Create("actor");
  Ref<Component> actor = object->Add<Component>();
  int64_t start = Time::Frame();
  std::string diary;
  bool open = false;
};

TEST_F(RoutineTest, RunsAtOnceAndResumesWhenEachWaitIsOver) {
  const RoutineHandle story = actor->Start(Story());
  stage.Step(10);
  EXPECT_TRUE(story.IsRunning());
  open = true;
  stage.Step();
  // NextFrame ends in step 1, the nap six steps later in 7, and the condition, opened after step
  // 10, is seen in 11.
  EXPECT_EQ(diary, "begin@0 woke@7 late@7 end@11 ");
  EXPECT_FALSE(story.IsRunning());
}

TEST_F(RoutineTest, CanBeEndedFromInsideItself) {
  RoutineHandle self;
  // Stopping or hiding lets Act finish its step but never returns to Turn. Destroy waits for the
  // end of the frame, so Turn still goes on to its next wait. It must come last, as the object is
  // gone afterwards.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { self.Stop(); }, "acted@1 unwound@1 "},
      {[&] { actor->StopAllRoutines(); }, "acted@1 unwound@1 "},
      {[&] { object->SetActive(false); }, "acted@1 unwound@1 "},
      {[&] { object->Destroy(); }, "acted@1 went on@1 unwound@1 "},
  };
  for (const auto& [action, expected] : cases) {
    object->SetActive(true);
    start = Time::Frame();
    self = actor->Start(Turn(action));
    stage.Step(3);
    EXPECT_EQ(std::exchange(diary, ""), expected);
  }
}

TEST_F(RoutineTest, AnExceptionUnwindsTheRoutineAndIsLogged) {
  actor->Start(Turn([] { throw std::runtime_error("stumbled"); }));
  actor->Start(Nap(0.05f));
  stage.Step(3);
  EXPECT_EQ(diary, "unwound@1 woke@3 ");
  EXPECT_EQ(stage.log.TakeErrors("stumbled"), 1);
}

TEST_F(RoutineTest, TimedCallsOutlastHidingButNotDestruction) {
  actor->After(0.05f, [this] { Note("once"); });
  actor->Every(0.5f, 0, [this] { Note("tick"); });
  object->SetActive(false);
  stage.Wait(1.2f);
  object->Destroy();
  stage.Wait(2);
  EXPECT_EQ(diary, "tick@1 once@3 tick@31 tick@61 ");
}

TEST_F(RoutineTest, WorkersRunElsewhereAndReportHere) {
  // Starts as this thread's id, so the comparison below also fails if the work never ran.
  std::thread::id worker = std::this_thread::get_id();
  actor->Start(Work([&] {
    worker = std::this_thread::get_id();
    Log::Error("said on a worker");
  }));
  actor->Start(Work([] { throw std::runtime_error("thrown on a worker"); }));
  stage.Step();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(diary, "worked@1 ");
  EXPECT_EQ(stage.log.TakeErrors("on a worker"), 2);
}

}  // namespace
}  // namespace starpath
