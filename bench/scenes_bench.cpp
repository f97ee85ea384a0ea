// Every kind of scene, each played in a process of its own as a child plays it, against the budgets of a
// frame, of the step before drawing and of memory; the first picture; memory over many visits; and a
// window that is out of sight.
#include <fmt/core.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>

#include "core/rest/rest_service.h"
#include "engine/assets/assets.h"
#include "engine/base/folders.h"
#include "engine/base/process.h"
#include "engine/http/http.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "measure.h"
#include "menu/map/level_menu.h"
#include "scene_kinds.h"
#include "scene_meter.h"
#include "startup/consent/privacy.h"
#include "support/local_server.h"
#include "support/road.h"

namespace starpath::bench {
namespace {

constexpr double kFrameBudget = 16;         // Milliseconds, for 99 frames in a hundred.
constexpr double kStepBudget = 1;           // Milliseconds, before drawing, for the median frame.
constexpr double kFirstPictureBudget = 2;   // Times the bare window's.
constexpr double kMemoryBudget = 150;       // MiB above the bare window's peak.
constexpr double kVisitsGrowthBudget = 10;  // Per cent, from the fifth visit to the fiftieth.

// Set in a process that measures one thing alone: a kind of scene, or the visits.
constexpr auto kAloneVariable = "STARPATH_BENCH_ALONE";
// A part of the names of the kinds to measure, when not all of them.
constexpr auto kKindsVariable = "STARPATH_BENCH_KINDS";
constexpr auto kVisits = "visits";

// Runs this program again, for one test with `alone` set, and gathers the lines that it prints; throws,
// with the end of what it said, when it fails.
std::vector<std::string> RunAlone(const std::string& test, const std::string& alone) {
  setenv(kAloneVariable, alone.c_str(), /*overwrite=*/true);
  ChildProcess child({Folders::Programs() / "starpath-bench", "--gtest_filter=" + test});
  unsetenv(kAloneVariable);
  std::vector<std::string> lines;
  std::deque<std::string> last;
  for (std::optional<std::string> line; (line = child.ReadLine());) {
    lines.push_back(*line);
    last.push_back(*line);
    if (last.size() > 25) last.pop_front();
  }
  if (child.Wait() != 0) {
    std::string said;
    for (const std::string& line : last) said += "    " + line + "\n";
    throw std::runtime_error(fmt::format("{} failed:\n{}", alone, said));
  }
  return lines;
}

// ---- A kind of scene, alone.

// What the app does beside the frames, which the tests leave out: pictures are decoded on workers as they
// load, and the network library is loaded on a worker ahead of the first request.
void LikeTheApp() {
  Assets::PrepareAhead(true);
  Http::Prepare();
}

void MeasureAlone(const std::string& name) {
  const auto& kinds = SceneKinds();
  const auto kind = std::ranges::find(kinds, name, &SceneKind::name);
  ASSERT_NE(kind, kinds.end()) << "There is no kind of scene '" << name << "'";
  LocalServer server;
  Stage stage;
  Player player{stage};
  LikeTheApp();
  PrepareForARest();
  kind->reach(stage, player);
  const Meter meter(stage);
  kind->play(stage, player);
  fmt::print("{}\n", meter.Take(name).Line());
  std::fflush(stdout);
}

// ---- The bare window: its first picture, its frames and its memory.

struct Bare {
  double firstPicture = 0;
  double median = 0;
  double percentile = 0;
  double peak = 0;
};

Bare MeasureTheBareWindow() {
  Bare bare;
  ChildProcess window({Folders::Programs() / "starpath-bare-window", "frames"});
  for (std::optional<std::string> line; (line = window.ReadLine());) {
    if (std::sscanf(line->c_str(), "Frames %lf %lf", &bare.median, &bare.percentile) == 2) break;
  }
  bare.peak = PeakMebibytes(window.Id());
  return bare;
}

// From the start of a program to its first picture, the median of eleven.
struct Starts {
  void Add(const std::vector<std::string>& command) {
    std::optional<ChildProcess> process;
    milliseconds.push_back(MillisecondsOf([&] {
      process.emplace(command);
      while (process->ReadLine().value() != "First picture") continue;
    }));
    mebibytes.push_back(PeakMebibytes(process->Id()));
  }

  std::vector<double> milliseconds;
  std::vector<double> mebibytes;
};

// ---- The table.

class Table {
 public:
  void Heading() {
    fmt::print("\n  {:<32}{:>7}{:>10}{:>14}{:>13}{:>16}{:>17}\n", "", "frames", "median", "99th", "step",
               "first picture", "peak memory");
    fmt::print("  {:<32}{:>7}{:>10}{:>14}{:>13}{:>16}{:>17}\n", "", "", "ms",
               fmt::format("ms (≤{})", kFrameBudget), fmt::format("ms (≤{})", kStepBudget),
               fmt::format("ms (≤{}x)", kFirstPictureBudget), fmt::format("MiB (≤+{})", kMemoryBudget));
  }

  void Bare(const bench::Bare& bare) {
    bare_ = bare;
    fmt::print("  {:<32}{:>7}{:>10.2f}{:>14.2f}{:>13}{:>16.1f}{:>17.1f}\n", "bare window", 600, bare.median,
               bare.percentile, "-", bare.firstPicture, bare.peak);
  }

  void Start(double firstPicture, double peak) {
    fmt::print("  {:<32}{:>7}{:>10}{:>14}{:>13}{:>16}{:>17}\n", "the app, to its first picture", "-", "-",
               "-", "-", Judged(firstPicture, kFirstPictureBudget * bare_.firstPicture, "first picture", 1),
               Judged(peak, bare_.peak + kMemoryBudget, "peak memory at the first picture", 1));
  }

  void Add(const Row& row) {
    fmt::print("  {:<32}{:>7}{:>10.2f}{:>14}{:>13}{:>16}{:>17}\n", row.kind, row.frames, row.median,
               Judged(row.percentile, kFrameBudget, row.kind + ", 99th percentile frame", 2),
               Judged(row.step, kStepBudget, row.kind + ", median step before drawing", 2), "-",
               Judged(row.peak, bare_.peak + kMemoryBudget, row.kind + ", peak memory", 1));
  }

  void Failed(const std::string& kind, const std::string& why) {
    fmt::print("  {:<32} did not finish\n", kind);
    failures_.push_back(why);
  }

  // Fails the run for each figure over its budget and each kind that did not finish, below the table.
  ~Table() {
    fmt::print("\n");
    for (const std::string& failure : failures_) ADD_FAILURE() << failure;
  }

 private:
  // The figure, marked when it is over its budget.
  std::string Judged(double value, double budget, const std::string& what, int decimals) {
    if (value > budget)
      failures_.push_back(fmt::format("{}: {:.2f}, over its budget of {:.2f}", what, value, budget));
    return fmt::format("{}{:.{}f}", value > budget ? "over " : "", value, decimals);
  }

  bench::Bare bare_;
  std::vector<std::string> failures_;
};

TEST(Scenes, EveryKindKeepsItsBudgets) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/false);
  if (const char* alone = std::getenv(kAloneVariable)) return MeasureAlone(alone);

  Bare bare = MeasureTheBareWindow();
  const TempFolder data;
  Starts bareStarts, appStarts;
  setenv("STARPATH_VERBOSE", "1", true);
  for (int run = 0; run < 11; ++run) {
    bareStarts.Add({Folders::Programs() / "starpath-bare-window"});
    appStarts.Add({Folders::Programs() / "starpath", "--size", "1664x768", "--data-dir", data.Path()});
  }
  unsetenv("STARPATH_VERBOSE");
  bare.firstPicture = Median(bareStarts.milliseconds);

  Table table;
  table.Heading();
  table.Bare(bare);
  table.Start(Median(appStarts.milliseconds), Median(appStarts.mebibytes));
  const char* only = std::getenv(kKindsVariable);
  for (const SceneKind& kind : SceneKinds()) {
    if (only && kind.name.find(only) == std::string::npos) continue;
    try {
      std::optional<Row> row;
      for (const std::string& line : RunAlone("Scenes.EveryKindKeepsItsBudgets", kind.name)) {
        if (!row) row = Row::Parse(line);
      }
      if (!row) throw std::runtime_error(kind.name + " gave no figures");
      table.Add(*row);
    } catch (const std::exception& error) {
      table.Failed(kind.name, error.what());
    }
    std::fflush(stdout);
  }
}

// ---- Many visits to the modules.

struct Module {
  int level;
  LevelType type;  // Unused for a digit, whose box leads straight in.
  bool digit = false;
};

// Drags the map along, either way, until the level's box can be touched, and taps it.
void ShowLevel(Stage& stage, Player& player, int level) {
  const std::string box = fmt::format("levelItem{}", level);
  stage.WaitUntil([&] { return SceneObject::Find(box) != nullptr; }, 20);
  const Vec2 middle = Screen::Size() * 0.5f;
  for (int swipe = 0; swipe < 80 && !player.CanTouch(box); ++swipe) {
    const float x = Camera::Main()->WorldToScreen()(Vec2(Named(box)->Position())).x;
    const float way = x > middle.x ? -1.0f : 1.0f;
    player.Drag(middle - way * Vec2(200, 0), middle + way * Vec2(200, 0), 0.8f);
    stage.Wait(1);
  }
  player.Tap(box);
}

bool OnTheMap(const Player& player) {
  return Scenes::ActiveName() == "Main" && SceneObject::Find("levelItem3") && player.CanTouch("btnSetting");
}

// The buttons that lead home, in the order that a child who wants the map would take them.
void GoHome(Stage& stage, Player& player) {
  constexpr std::string_view kWayHome[] = {"btnConfirm",     "btnCloseMsg",   "btnCancel",
                                           "btnClose",       "btnGuideBack",  "btnBack",
                                           "btnLoadingBack", "btnReturnMain", "btnGameBack"};
  const double start = Time::Seconds();
  while (!OnTheMap(player)) {
    if (Time::Seconds() - start > 120)
      throw std::runtime_error("No way home from the scene " + Scenes::ActiveName());
    ObjectRef next;
    for (const std::string_view name : kWayHome) {
      for (const Ref<Component>& component : SceneObject::World().GetAllBelow<Component>()) {
        const ObjectRef& object = component->Object();
        if (object->name == name && object->IsActive() && player.CanTouch(object)) next = object;
      }
      if (next) break;
    }
    if (next) {
      player.Tap(next);
      stage.Wait(1);
    } else {
      stage.Wait(0.5f);
    }
  }
}

double ResidentMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmRSS:";) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// Into a module from the map and back, fifty times, each frame drawn; says what it holds after five and
// after fifty.
void VisitAlone() {
  const Module kModules[] = {{1, LevelType::Recognize},
                             {2, LevelType::Recognize, /*digit=*/true},
                             {22, LevelType::Game},
                             {22, LevelType::Draw},
                             {41, LevelType::Draw}};
  LocalServer server;
  Stage stage;
  Player player{stage};
  LikeTheApp();
  road::ToTheMap(stage, player);
  const Drawing drawing(stage);
  for (int visit = 1; visit <= 50; ++visit) {
    const Module& module = kModules[(visit - 1) % std::size(kModules)];
    ShowLevel(stage, player, module.level);
    if (!module.digit) road::TapEntry(stage, player, module.type);
    stage.WaitUntil([] { return Scenes::ActiveName() != "Main"; }, 60);
    stage.Wait(3);
    GoHome(stage, player);
    if (visit == 5 || visit == 50) {
      stage.Wait(2);
      fmt::print("Resident {} {}\n", visit, ResidentMebibytes());
      std::fflush(stdout);
    }
  }
}

TEST(Visits, FiftyModuleVisitsHoldLittleMoreThanFive) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/false);
  if (std::getenv(kAloneVariable)) return VisitAlone();
  std::map<int, double> resident;
  for (const std::string& line : RunAlone("Visits.*", kVisits)) {
    int visit = 0;
    double mebibytes = 0;
    if (std::sscanf(line.c_str(), "Resident %d %lf", &visit, &mebibytes) == 2) resident[visit] = mebibytes;
  }
  ASSERT_EQ(resident.size(), 2u);
  Report("resident memory after 5 module visits", resident[5], "MiB");
  Report("after 50", resident[50], "MiB");
  Report("growth from the 5th visit to the 50th", 100 * (resident[50] / resident[5] - 1), "%",
         kVisitsGrowthBudget);
}

// ---- A window out of sight.

TEST(Window, DrawsNothingWhileMinimisedOrHiddenAndResumesWhenShown) {
  ChildProcess loop({Folders::Programs() / "starpath-hidden-window"});
  std::map<std::string, int> presented;
  for (std::optional<std::string> line; (line = loop.ReadLine());) {
    const size_t space = line->rfind(' ');
    if (space == std::string::npos) continue;
    const std::string stretch = line->substr(0, space);
    if (stretch == "Shown" || stretch == "Minimised" || stretch == "Restored" || stretch == "Hidden" ||
        stretch == "Shown again")
      presented[stretch] = std::stoi(line->substr(space + 1));
  }
  ASSERT_EQ(loop.Wait(), 0);
  ASSERT_EQ(presented.size(), 5u);
  Report("pictures presented in 1.5 s shown", presented["Shown"], "");
  Report("minimised", presented["Minimised"], "", 0);
  Report("restored", presented["Restored"], "");
  Report("hidden", presented["Hidden"], "", 0);
  Report("shown again", presented["Shown again"], "");
  EXPECT_GT(presented["Shown"], 30);
  EXPECT_GT(presented["Restored"], 30) << "Drawing did not resume";
  EXPECT_GT(presented["Shown again"], 30) << "Drawing did not resume";
}

}  // namespace
}  // namespace starpath::bench
