/*
 * Checks how a film's position is matched against the timed entries of a lesson. Entry and File
 * assemble the JSON text that ReadTimedVideo parses; the result then goes to IsDue with a reading
 * from ReadVideoClock. Both sides meet in tenths of a second, so the cases sit just before, on and
 * after a tenth.
 */
#include "english/video/timed_video.h"

#include "support/player.h"

namespace starpath {
namespace {

// The two times are inserted without quotes, so the caller chooses their JSON type: "\"7\""
// becomes a string, "7.5" a number.
std::string Entry(std::string_view type, std::string_view msgtime, std::string_view stoptime) {
  return fmt::format(
      R"({{"type": "{}", "msgtime": {}, "stoptime": {}, "audios_1": "x", "audios_2": "", "sprite": ""}})",
      type, msgtime, stoptime);
}

// Takes each entry as raw text, so a test can pass one that lacks a field; no entries give an
// empty list.
std::string File(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& entry : entries) list += (list.empty() ? "" : ", ") + entry;
  return R"({"wordName": "apple", "audioPath": "apple_lesson", "pauseList": [)" + list + "]}";
}

TEST(VideoClock, ReadsWholeTenthsAndGoesRoundEveryHour) {
  const struct {
    double playing;
    int tenths;
    float seconds;
  } cases[] = {{0, 0, 0}, {72.34567, 723, 72.3f}, {12.0999, 120, 12}, {3600.05, 0, 0}, {3661.25, 612, 61.2f}};
  // The clock cuts and does not round: 12.0999 reads 120 tenths. 3661.25 drops the hour, leaving
  // 61.25 seconds, hence 612.
  for (const auto& one : cases) {
    const VideoClock clock = ReadVideoClock(one.playing);
    EXPECT_EQ(clock.TmpSecond, one.tenths) << one.playing;
    EXPECT_FLOAT_EQ(clock.CurSceond, one.seconds) << one.playing;
  }
}

TEST(TimedVideo, KeepsTheSoundNameForTheMessagesAndTheEntriesInOrder) {
  const auto target =
      ReadTimedVideo(File({Entry("Touch", "\"7\"", "7.5"), Entry("Next", "12.3", "65.0")}), "t");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->wordName, "apple_lesson");  // Of "audioPath"; "wordName" is not kept.
  EXPECT_EQ(target->audioPath, "");
  ASSERT_EQ(target->pauseList.size(), 2u);
  EXPECT_EQ(target->pauseList[0].msgtime, "7");
  EXPECT_EQ(target->pauseList[0].stoptime, "7.5");  // A number is taken as its text.
  EXPECT_EQ(target->pauseList[1].type, "Next");
  EXPECT_EQ(target->pauseList[1].audios_1, "x");
}

TEST(TimedVideo, AFileThatCannotBeUsedIsRefusedWithItsReason) {
  Stage stage;
  // For scale, 300000000 seconds are 3000000000 tenths, while a 32-bit int ends at 2147483647.
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "no timing file"},
      {"{not json", "not JSON"},
      {R"({"wordName": "a", "pauseList": []})", "no \"audioPath\""},
      {File({R"({"type": "T", "msgtime": 1, "stoptime": 2})"}), "entry 0 has no \"audios_1\""},
      {File({Entry("T", "\"soon\"", "2")}), "entry 0 has a msgtime that is not a number"},
      {File({Entry("T", "1", "-2")}), "entry 0 has a stoptime"},
      // Their tenths do not fit in an int, and wrapped round to moments at once or before the film.
      {File({Entry("T", "\"300000000\"", "2")}), "entry 0 has a msgtime that is not a number"},
      {File({Entry("T", "1", "1e300")}), "entry 0 has a stoptime"},
  };
  for (const auto& one : cases) {
    EXPECT_FALSE(ReadTimedVideo(one.text, "Study/a/Config/config_a.txt")) << one.text;
    // Two reasons occur in two cases each, so a count of one also needs the earlier error to be
    // gone from the log.
    EXPECT_EQ(stage.log.TakeErrors(one.reason), 1) << one.text;
  }
  // An empty list is valid, and gives a result without entries instead of a refusal.
  const auto empty = ReadTimedVideo(File({}), "t");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->pauseList.empty());
}

TEST(TimedVideo, AnEntryIsDueOnceTheClockHasReachedItSoALateFrameLosesNothing) {
  const auto target = ReadTimedVideo(
      File({Entry("A", "12", "13"), Entry("B", "12.0", "20"), Entry("C", "12.35", "20")}), "t");
  ASSERT_TRUE(target);
  // The member pointer selects which of an entry's two times is compared.
  const auto due = [&](size_t index, double at) {
    return IsDue(*target, index, &TimedDetail::msgtime, ReadVideoClock(at));
  };
  // 11.99 reads as 119 tenths, one short of 120.
  EXPECT_FALSE(due(0, 11.99));
  EXPECT_TRUE(due(0, 12.0));
  EXPECT_TRUE(due(0, 12.4));  // A frame that came late still finds it due.
  EXPECT_TRUE(due(1, 12.0));  // "12" and "12.0" are one moment.
  EXPECT_FALSE(due(2, 12.3));
  EXPECT_TRUE(due(2, 12.4));  // Two decimals are rounded to the tenth.
  EXPECT_FALSE(due(3, 99));   // Past the last entry nothing is due.
  EXPECT_TRUE(IsDue(*target, 0, &TimedDetail::stoptime, ReadVideoClock(13.05)));
}

}  // namespace
}  // namespace starpath
