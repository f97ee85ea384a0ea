// The whole course, every level and every module that it offers, played by touches alone by one child who is
// logged in. The levels are shared out in ranges among runs of the app side by side, each a process of its
// own on an empty data folder of its own, forked before the parent has any thread; they log in one after
// another, since a number has only a few codes open at a time. Each run tells the parent through a pipe what
// it has shown. At the end the child logs in on yet another empty data folder, and the map and the server
// must hold every level complete with the stars that the runs showed.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "engine/animator/animator.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "menu/map/main.h"
#include "net/api/study_api.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "support/child_at_the_microphone.h"
#include "support/local_server.h"
#include "support/modules.h"
#include "support/player.h"
#include "support/road.h"

namespace starpath {
namespace {

constexpr int kRuns = STARPATH_COURSE_RUNS;
constexpr auto kMobile = "13800138000";

enum class Kind { Letter, Digit, Word };
constexpr std::array<const char*, 3> kKindNames = {"letter", "digit", "word"};

struct Level {
  int id = 0;
  Kind kind = Kind::Word;
  std::string text;
};

// What a level holds once it has been played: its own stars and those of each module.
struct Stars {
  int level = 0;
  ModuleProgressInfo modules;

  bool operator==(const Stars&) const = default;
};

void PrintTo(const Stars& stars, std::ostream* out) {
  const ModuleProgressInfo& m = stars.modules;
  *out << fmt::format("level {} learn {} recognize {} creator {} sing {} draw {} game {} exam {}",
                      stars.level, m.Learn, m.Recognize, m.Creator, m.Sing, m.Draw, m.Game, m.Exam);
}

std::string Format(int id, const Stars& stars) {
  const ModuleProgressInfo& m = stars.modules;
  return fmt::format("stars {} {} {} {} {} {} {} {} {}", id, stars.level, m.Learn, m.Recognize, m.Creator,
                     m.Sing, m.Draw, m.Game, m.Exam);
}

std::optional<std::pair<int, Stars>> Parse(const std::string& line) {
  int id = 0;
  Stars s;
  ModuleProgressInfo& m = s.modules;
  if (std::sscanf(line.c_str(), "stars %d %d %d %d %d %d %d %d %d", &id, &s.level, &m.Learn, &m.Recognize,
                  &m.Creator, &m.Sing, &m.Draw, &m.Game, &m.Exam) != 9)
    return std::nullopt;
  m.Course = id;
  return std::pair(id, s);
}

// The course as the server lists it.
std::vector<Level> TheCourse() {
  std::vector<Level> levels;
  for (const Json& row : Json::parse(ReadFile(Folders::Share() / "resources/Web/levels.json"))) {
    const Kind kind = row["type"] == 1 ? Kind::Digit : row["isletter"] ? Kind::Letter : Kind::Word;
    levels.push_back({row["scene_id"], kind, row["subhead_title"]});
  }
  return levels;
}

// How long a level of each kind takes, in seconds, with its test: about what the journey prints on a busy
// machine. Only their proportions matter.
constexpr std::array<double, 3> kSecondsOfKind = {81, 2, 36};

// Consecutive ranges of about the same length of play, so that each run drags the map only a little way.
std::vector<std::vector<Level>> ShareOut(const std::vector<Level>& levels, int runs) {
  double total = 0;
  for (const Level& level : levels) total += kSecondsOfKind[static_cast<int>(level.kind)];
  std::vector<std::vector<Level>> ranges(runs);
  double done = 0;
  for (const Level& level : levels) {
    const double length = kSecondsOfKind[static_cast<int>(level.kind)];
    const int range = std::min(runs - 1, static_cast<int>((done + length / 2) / total * runs));
    ranges[range].push_back(level);
    done += length;
  }
  return ranges;
}

// What a child says of a letter.
std::string SpokenName(char letter) {
  static const std::array<const char*, 26> kNames = {
      "ay", "bee", "see", "dee", "ee", "ef",  "jee", "aitch", "eye", "jay",        "kay", "el",  "em",
      "en", "oh",  "pee", "cue", "ar", "ess", "tee", "you",   "vee", "double you", "ex",  "why", "zee"};
  return kNames[letter - 'a'];
}

std::string SpokenWord(const std::string& word) {
  if (word == "queenbee") return "queen bee";
  if (word == "narwal") return "narwhal";
  return word;
}

// The letters of the word as it is spelt in English, with no gaps.
std::string Spelt(const std::string& word) {
  std::string letters = SpokenWord(word);
  std::erase(letters, ' ');
  return letters;
}

const Animator& BoxOf(int level) {
  return *Named<LevelItem>(fmt::format("levelItem{}", level)).animBox;
}

Stars StarsOf(int id) {
  Stars stars;
  if (const auto level = ProgressService::getInstance().GetProgress(id)) stars.level = level->Star;
  if (const auto modules = ModuleProgressService::getInstance().GetProgress(id)) stars.modules = *modules;
  stars.modules.Course = id;
  return stars;
}

// The server's stars of the account, level by level, as the app asks for them.
std::map<int, Stars> AskTheServer(Stage& stage) {
  std::vector<StudyProgressInfo> levels;
  std::vector<ModuleProgressInfo> modules;
  int answers = 0;
  RoutineHost host;
  host.Start(StudyApi::GetStudyProgress([&](bool, const std::string&, const auto& got, int) {
    levels = got;
    ++answers;
  }));
  host.Start(StudyApi::GetModuleProgress([&](bool, const std::string&, const auto& got, int) {
    modules = got;
    ++answers;
  }));
  stage.WaitUntil([&] { return answers == 2; });
  std::map<int, Stars> found;
  for (const auto& level : levels) found[level.LevelId].level = level.Star;
  for (const auto& module : modules) found[module.Course].modules = module;
  for (auto& [id, stars] : found) stars.modules.Course = id;
  return found;
}

// ---- A run of the app, in its forked process

class Run {
 public:
  using Tell = std::function<void(const std::string&)>;
  using Hear = std::function<std::string()>;

  Run(Tell tell, Hear hear, const fs::path& data)
      : tell_(std::move(tell)),
        hear_(std::move(hear)),
        stage_(Stage::DefaultScreen(), data),
        player_(stage_) {
    Log::OnLine().Add(&ears_, [this](const Log::Line& line) {
      if (line.IsFailure()) tell_("fail the log: " + line.text);
    });
  }

  // When the parent lets it, since the codes of one number are few.
  void LogIn() {
    road::StartTheApp(stage_, player_);
    tell_("ready");
    if (hear_() != "go") throw std::runtime_error("The parent did not let the run log in");
    road::LogIn(stage_, player_, kMobile, [this] {
      tell_("code");
      return hear_();
    });
    tell_("in");
  }

  // The stage's clock runs ahead of the real one, which the server goes by; the app measures the difference
  // as it starts, and the server refuses a request whose time is more than 15 minutes off. So before the
  // stage's clock has run 8 minutes ahead, the child comes back another time: the app starts again, logged
  // in, and goes on from the map.
  void ComeBackIfLate() {
    if (!Late()) return;
    lead_ = Calendar::Now() - std::chrono::system_clock::now();
    road::StartTheApp(stage_, player_);
    player_.Tap("btnEnter");
    player_.WaitForScene("Main");
    stage_.WaitUntil([] { return SceneObject::Find("levelItem3") != nullptr; });
    stage_.Wait(1);
  }

  void Play(const Level& level) {
    const auto began = std::chrono::steady_clock::now();
    ComeBackIfLate();
    road::ClosePopups(stage_, player_);
    try {
      switch (level.kind) {
        case Kind::Letter:
          PlayLetter(level);
          break;
        case Kind::Digit:
          PlayDigit(level);
          break;
        case Kind::Word:
          PlayWord(level);
          break;
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("level {} ({}): {}", level.id, level.text, error.what()));
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    tell_(fmt::format("took {} {}", level.id, took));
  }

  // The tests of the levels, from the map's list of tests.
  void TakeTests(const std::vector<Level>& levels) {
    bool listed = false;
    for (const Level& level : levels) {
      const auto began = std::chrono::steady_clock::now();
      if (listed && Late()) {
        LeaveTheList();
        listed = false;
      }
      if (!listed) {
        ComeBackIfLate();
        road::ClosePopups(stage_, player_);
        player_.Tap("btnExam");
        player_.WaitForScene("ExamList");
        stage_.Wait(1);
        listed = true;
      }
      if (level.kind == Kind::Letter) microphone_.WillSay(SpokenName(level.text[0]));
      if (level.kind == Kind::Word) microphone_.WillSay(SpokenWord(level.text));
      OpenTest(level.id - 1);
      modules::Test(stage_, player_);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      tell_(fmt::format("test {} {}", level.id, took));
    }
    if (listed) LeaveTheList();
  }

  // Tells what the levels hold, once the server holds it too: uploads go one after another.
  void Report(const std::vector<Level>& levels) {
    ComeBackIfLate();
    const auto serverHasAll = [&](const std::map<int, Stars>& server) {
      return std::ranges::all_of(levels, [&](const Level& level) {
        const auto found = server.find(level.id);
        return found != server.end() && found->second == StarsOf(level.id);
      });
    };
    std::map<int, Stars> server;
    for (int ask = 0; ask < 30 && !serverHasAll(server = AskTheServer(stage_)); ++ask) stage_.Wait(1);
    for (const Level& level : levels) {
      if (server[level.id] == StarsOf(level.id)) continue;
      tell_(fmt::format("fail after {:.0f} s of play, the server holds {} where the run showed {}",
                        Time::Seconds(), ::testing::PrintToString(server[level.id]),
                        ::testing::PrintToString(StarsOf(level.id))));
    }
    for (const Level& level : levels) tell_(Format(level.id, StarsOf(level.id)));
  }

 private:
  void ShowLevel(int id) { road::ShowLevel(stage_, player_, id); }

  bool Late() const {
    using namespace std::chrono_literals;
    return Calendar::Now() - std::chrono::system_clock::now() - lead_ >= 8min;
  }

  // The map takes the stars of the tests to the server.
  void LeaveTheList() {
    player_.Tap("btnBack");
    player_.WaitForScene("Main");
    stage_.Wait(1);
  }

  // Back on the map, the level's box celebrates.
  void BackOnTheMap(int id) {
    player_.WaitForScene("Main");
    stage_.WaitUntil([&] { return SceneObject::Find(fmt::format("levelItem{}", id)) != nullptr; }, 20);
    stage_.WaitUntil([&] { return BoxOf(id).StateName() == "1" || BoxOf(id).StateName() == "3"; }, 20);
    stage_.Wait(2.5f);
  }

  // Out of a module by its back button, which asks first.
  void Leave() {
    player_.Tap("btnGameBack");
    player_.Tap("btnConfirm");
    player_.WaitForScene("Main");
    stage_.Wait(1);
    road::ClosePopups(stage_, player_);
  }

  // The popup offers recognising and practise; recognising leads to the lesson and the song; the song leads
  // to practise, which completes the level; then recognising itself.
  void PlayLetter(const Level& level) {
    const char letter = level.text[0];
    ShowLevel(level.id);
    road::TapEntry(stage_, player_, LevelType::Recognize);
    player_.WaitForScene("RecognizeScene_1");
    road::TapEntry(stage_, player_, LevelType::Learn);
    modules::LetterLesson(stage_, player_);
    player_.WaitForScene("RecognizeScene_1");
    road::TapEntry(stage_, player_, LevelType::Sing);
    modules::Song(stage_, player_);
    modules::LetterPractise(stage_, player_, letter);
    BackOnTheMap(level.id);

    road::ClosePopups(stage_, player_);
    ShowLevel(level.id);
    road::TapEntry(stage_, player_, LevelType::Recognize);
    modules::Recognise(stage_, player_, letter);
    // What follows recognising is practise, which is done.
    player_.WaitForScene("GameScene_1");
    Leave();
  }

  void PlayDigit(const Level& level) {
    ShowLevel(level.id);
    modules::NumberCourse(stage_, player_, std::stoi(level.text));
    BackOnTheMap(level.id);
  }

  // The popup offers the drawing and practise; practise leads to the lesson and the spelling; the lesson
  // leads to the drawing, and the drawing and the spelling back to practise, which completes the level.
  void PlayWord(const Level& level) {
    microphone_.WillSay(SpokenWord(level.text));
    ShowLevel(level.id);
    road::TapEntry(stage_, player_, LevelType::Game);
    player_.WaitForScene("GameScene_1");
    road::TapEntry(stage_, player_, LevelType::Learn);
    modules::WordLesson(stage_, player_);
    modules::Drawing(stage_, player_, level.text);
    player_.WaitForScene("GameScene_1");
    road::TapEntry(stage_, player_, LevelType::Creator);
    modules::Spelling(stage_, player_, Spelt(level.text));
    const size_t from = ears_.Count();
    modules::WordPractise(stage_, player_, ears_, from, level.text);
    BackOnTheMap(level.id);
  }

  void OpenTest(int item) {
    const std::string name = fmt::format("ExamItem{}", item);
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    for (int drag = 0; drag < 60 && !player_.CanTouch(name); ++drag) {
      const float x = LocalToScreen(*Named(name))(Named(name)->LocalRect().Center()).x;
      const Vec2 reach(x > middle.x ? 200 : -200, 0);
      player_.Drag(middle + reach, middle - reach, 0.8f);
      stage_.Wait(1.5f);
    }
    player_.Tap(name);
  }

  Tell tell_;
  Hear hear_;
  ChildAtTheMicrophone microphone_;  // Before the stage.
  Stage stage_;
  Player player_;
  modules::Ears ears_;
  // How far the stage's clock was ahead of the real one when the app last started.
  std::chrono::system_clock::duration lead_{};
};

[[noreturn]] void PlayTheRange(int out, int in, const fs::path& data, const std::vector<Level>& levels) {
  const auto tell = [out](const std::string& line) {
    const std::string text = line + "\n";
    if (write(out, text.data(), text.size()) < 0) _exit(2);
  };
  std::string pending;
  const auto hear = [in, &pending]() -> std::string {
    for (;;) {
      if (const size_t end = pending.find('\n'); end != std::string::npos) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        return line;
      }
      char block[256];
      const ssize_t count = read(in, block, sizeof block);
      if (count <= 0) return "";
      pending.append(block, count);
    }
  };
  try {
    Run run(tell, hear, data);
    run.LogIn();
    for (const Level& level : levels) run.Play(level);
    run.TakeTests(levels);
    run.Report(levels);
    if (::testing::Test::HasFailure()) tell("fail an expectation");
  } catch (const std::exception& error) {
    tell(fmt::format("fail {}", error.what()));
  }
  tell("done");
  _exit(0);
}

// ---- The parent's side

using Clock = std::chrono::steady_clock;

struct Child {
  std::vector<Level> levels;
  pid_t id = 0;
  int from = -1, to = -1;  // Its pipes: what it tells, and what it hears.
  std::string pending;
  bool done = false;
};

class Course : public ::testing::Test {
 protected:
  Course() {
    // Where the runs leave their stages' folders.
    setenv("TMPDIR", scratch.Path().c_str(), 1);
  }
  ~Course() override {
    for (Child& child : children) {
      if (child.id > 0 && !child.done) kill(child.id, SIGKILL);
      if (child.id > 0) waitpid(child.id, nullptr, 0);
    }
    if (earlierTemp) {
      setenv("TMPDIR", earlierTemp->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  void Fork(Child& child, const fs::path& data) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) throw std::runtime_error("no pipe");
    fflush(nullptr);
    const pid_t id = fork();
    if (id == 0) {
      close(up[0]);
      close(down[1]);
      for (const Child& other : children) {
        if (other.from >= 0) close(other.from);
        if (other.to >= 0) close(other.to);
      }
      PlayTheRange(up[1], down[0], data, child.levels);
    }
    close(up[1]);
    close(down[0]);
    child.id = id;
    child.from = up[0];
    child.to = down[1];
  }

  // Takes in a line that a run has told.
  void Note(size_t which, const std::string& line) {
    Child& child = children[which];
    if (const auto stars = Parse(line)) {
      shown[stars->first] = stars->second;
    } else if (line.starts_with("fail ")) {
      ADD_FAILURE() << "Run " << which << ": " << line.substr(5);
    } else if (line.starts_with("took ") || line.starts_with("test ")) {
      int id = 0;
      double seconds = 0;
      std::sscanf(line.c_str() + 5, "%d %lf", &id, &seconds);
      const auto level = std::ranges::find(course, id, &Level::id);
      if (level != course.end()) {
        auto& [sum, count] = (line.starts_with("test ") ? testTimes : levelTimes)[level->kind];
        sum += seconds;
        ++count;
      }
    } else if (line == "done") {
      child.done = true;
    }
  }

  // Reads until a whole line has come, hears each, and returns the last; empty when the run has ended.
  std::string Listen(size_t which, Clock::time_point until) {
    Child& child = children[which];
    for (;;) {
      if (const size_t end = child.pending.find('\n'); end != std::string::npos) {
        const std::string line = child.pending.substr(0, end);
        child.pending.erase(0, end + 1);
        Note(which, line);
        return line;
      }
      pollfd watched{.fd = child.from, .events = POLLIN};
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (wait <= 0 || poll(&watched, 1, static_cast<int>(wait)) <= 0) return "";
      char block[512];
      const ssize_t count = read(child.from, block, sizeof block);
      if (count <= 0) return "";
      child.pending.append(block, count);
    }
  }

  void Say(const Child& child, const std::string& line) {
    const std::string text = line + "\n";
    if (write(child.to, text.data(), text.size()) < 0) ADD_FAILURE() << "A run stopped hearing";
  }

  // Until the run says the line; false when it ends or fails first.
  bool AwaitLine(size_t which, const std::string& awaited, Clock::time_point until) {
    for (;;) {
      const std::string line = Listen(which, until);
      if (line == awaited) return true;
      if (line.empty() || line.starts_with("fail ") || line == "done") return false;
    }
  }

  // One after another, each run logs in with a code of its own.
  void LetThemLogIn(Clock::time_point until) {
    for (size_t which = 0; which < children.size(); ++which) {
      if (!AwaitLine(which, "ready", until)) continue;
      Say(children[which], "go");
      if (!AwaitLine(which, "code", until)) continue;
      Say(children[which], server.CodeFor(kMobile));
      AwaitLine(which, "in", until);
    }
  }

  void AwaitAll(Clock::time_point until) {
    for (size_t which = 0; which < children.size(); ++which) {
      while (!children[which].done) {
        if (Listen(which, until).empty()) {
          ADD_FAILURE() << "Run " << which << " ended or got stuck before it was done";
          break;
        }
      }
    }
  }

  std::optional<std::string> earlierTemp =
      std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
  TempFolder scratch;
  LocalServer server;
  std::vector<Level> course = TheCourse();
  std::vector<Child> children;
  std::map<int, Stars> shown;
  std::map<Kind, std::pair<double, int>> levelTimes, testTimes;
};

TEST_F(Course, EveryLevelIsPlayedByTouchesAndTheMapAndTheServerHoldItsStars) {
  ASSERT_EQ(course.size(), 80u);
  const auto began = Clock::now();
  const auto until = began + std::chrono::minutes(25);
  for (std::vector<Level>& range : ShareOut(course, kRuns)) children.push_back({.levels = std::move(range)});
  for (size_t which = 0; which < children.size(); ++which) {
    const fs::path data = scratch / fmt::format("data{}", which);
    CreateFolders(data);
    Fork(children[which], data);
  }
  LetThemLogIn(until);
  AwaitAll(until);
  const double wall = std::chrono::duration<double>(Clock::now() - began).count();
  std::printf("%d runs played the course in %.0f s\n", kRuns, wall);
  for (const Kind kind : {Kind::Letter, Kind::Digit, Kind::Word}) {
    const auto [levelSum, levels] = levelTimes[kind];
    const auto [testSum, tests] = testTimes[kind];
    std::printf("A %s level took %.1f s and its test %.1f s, on average of %d\n",
                kKindNames[static_cast<int>(kind)], levels ? levelSum / levels : 0.0,
                tests ? testSum / tests : 0.0, levels);
  }
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(shown.size(), course.size());
  for (const auto& [id, stars] : shown) {
    EXPECT_GT(stars.level, 0) << id;
    EXPECT_GT(stars.modules.Exam, 0) << id;
  }

  // The child logs in anew on an empty data folder: the map shows every level complete, with its stars.
  Stage stage;
  Player player(stage);
  road::StartTheApp(stage, player);
  road::LogIn(stage, player, kMobile, [&] { return server.CodeFor(kMobile); });
  stage.WaitUntil([&] {
    return std::ranges::all_of(course, [](const Level& level) {
      return ProgressService::getInstance().GetProgress(level.id) &&
             ModuleProgressService::getInstance().GetProgress(level.id);
    });
  });
  stage.Wait(1);
  for (const Level& level : course) {
    SCOPED_TRACE(level.id);
    EXPECT_EQ(BoxOf(level.id).StateName(), "3");
    EXPECT_EQ(StarsOf(level.id), shown[level.id]);
  }
  const std::map<int, Stars> server = AskTheServer(stage);
  EXPECT_EQ(server, shown);
}

}  // namespace
}  // namespace starpath
