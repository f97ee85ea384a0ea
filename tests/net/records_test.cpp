/*
 * Checks how records are made from two kinds of JSON: server replies, read leniently through
 * JsonMap and the reply getters, and stored files, read strictly through JsonHelper. FromServer
 * builds a record from a reply's keys, and ExpectStoredAs takes such a record through its stored
 * form and back. Most tables hold one input per row with the result expected of each reader, so a
 * new rule can be added as a row. The last test reads records from a scene's components and values
 * instead.
 */
#include <gmock/gmock.h>

#include "net/api/json_data_helper.h"
#include "net/records/json_helper.h"
#include "net/records/level_info.h"
#include "net/records/progress_info.h"
#include "net/records/res_info.h"
#include "net/records/scene_records.h"
#include "net/records/service_info.h"
#include "net/records/user_info.h"
#include "support/stage.h"

namespace starpath {
namespace {

using namespace ::testing;
using namespace JsonDataConverter;

template <class T>
T FromServer(std::string_view text) {
  T record;
  record.JsonMap(Json::parse(text));
  return record;
}

TEST(ReplyGetters, TellAnAbsentValueFromOneThatDoesNotParse) {
  // Null counts as absent and gives the default 7, whereas a value that does not parse gives 0:
  // 12.5 is no whole number, and 4294967297 (2^32 + 1) does not fit an int. For a flag, 1 and
  // "TRUE" are true and 2 is false; kEither marks values for which GetBool returns its fallback.
  constexpr int kDefault = 7;
  constexpr std::optional<bool> kEither;
  const struct {
    const char* value;
    const char* text;
    int whole;
    float fraction;
    std::optional<bool> flag;
  } kCases[] = {
      {"null", "", kDefault, kDefault, kEither},
      {"1", "1", 1, 1, true},
      {"2", "2", 2, 2, false},
      {R"("1")", "1", 1, 1, true},
      {R"(" +12 ")", " +12 ", 12, 12, false},
      {"12.5", "12.5", 0, 12.5, kEither},
      {"1.0", "1.0", 0, 1, kEither},
      {"4294967297", "4294967297", 0, 4294967297.0f, kEither},
      {R"("TRUE")", "TRUE", 0, 0, true},
      {R"("yes")", "yes", 0, 0, false},
      {"true", "true", 0, 0, true},
      {"[1]", "", 0, 0, kEither},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    const Json json = {{"k", Json::parse(c.value)}};
    EXPECT_EQ(GetString(json, "k"), c.text);
    EXPECT_EQ(GetInt(json, "k", kDefault), c.whole);
    EXPECT_EQ(GetFloat(json, "k", kDefault), c.fraction);
    // Both fallbacks are tried, since a single one could not tell a returned fallback from a fixed
    // answer.
    for (const bool fallback : {false, true})
      EXPECT_EQ(GetBool(json, "k", fallback), c.flag.value_or(fallback));
  }
  EXPECT_EQ(GetInt(Json::array({"k"}), "k", kDefault), kDefault);
}

TEST(ReplyEnvelope, EachReaderJudgesCodeAndDataInItsOwnWay) {
  // ApiAction wants code 0 and the data "success". GetModel wants an object as data: without one
  // it turns code 0 into -1 and uses the reply text as message, with a string in data masked as
  // ***. GetModelList keeps code 0 for other data and returns an empty list, yet counts a null
  // element. The code "x" reads as 0, but an object or a missing code gives -1.
  const struct {
    std::string text;
    bool action;
    int modelCode;
    std::string modelMessage;
    int listCode;
    size_t listSize;
  } kCases[] = {
      {R"({"code":0,"msg":"","data":"success"})", true, -1, R"({"code":0,"msg":"","data":"***"})", 0, 0},
      {R"({"code":0,"data":"ok"})", false, -1, R"({"code":0,"data":"***"})", 0, 0},
      {R"({"code":0,"data":[]})", false, -1, R"({"code":0,"data":[]})", 0, 0},
      {R"({"code":0,"data":[{},null]})", false, -1, R"({"code":0,"data":[{},null]})", 0, 2},
      {R"({"code":"0","msg":"好","data":{"star":1}})", false, 0, "", 0, 0},
      {R"({"code":"x","data":{}})", false, 0, "", 0, 0},
      {R"({"code":{},"data":{}})", false, -1, "", -1, 0},
      {R"({"code":5,"msg":"不行","data":"success"})", false, 5, "不行", 5, 0},
      {R"({"msg":"失败","data":[{}]})", false, -1, "失败", -1, 0},
      {"<html>", false, -1, Envelope::kNotJsonMessage, -1, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonDataHelper::ApiAction(true, c.text).Succeed, c.action);
    const auto model = JsonDataHelper::GetModel<StudyProgressInfo>(true, c.text);
    EXPECT_EQ(model.Code, c.modelCode);
    EXPECT_EQ(model.ErrMsg, c.modelMessage);
    EXPECT_EQ(model.Data.has_value(), c.modelCode == 0);
    const auto list = JsonDataHelper::GetModelList<StudyProgressInfo>(true, c.text);
    EXPECT_EQ(list.Code, c.listCode);
    EXPECT_THAT(list.Data, SizeIs(c.listSize));
  }
}

TEST(ServerRecords, ReadTheServersKeys) {
  // FieldsAre matches the members in declaration order, so adding or moving a member means
  // changing these lists. The mobile number arrives as a number and is kept as text.
  EXPECT_THAT(FromServer<UserInfo>(R"({"id":"5","nickname":"星","avatar":"a","token":"t","guest":"1","sex":2,
      "mobile":138,"medal":4,"certification":"1","config_certification":2})"),
              FieldsAre(5, "星", "a", "t", true, 2, "138", 0, 4, 1, 2));
  EXPECT_THAT(FromServer<VersionInfo>(R"({"version":"1.5","content":"新","file_url":"u","force_update":1})"),
              FieldsAre(1.5f, "新", "u", true));
  // 5000000000 needs more than 32 bits and has to survive; 1.5 is not whole, so the second field
  // becomes 0.
  EXPECT_THAT(FromServer<CacheTimeInfo>(R"({"scene":"5000000000","res":1.5,"resOther":3})"),
              FieldsAre(5'000'000'000, 0, 0, 0, 3, 0));
  EXPECT_EQ(FromServer<ModuleResInfo>(R"({"item_id":4,"scene_id":3})").LevelId, 4);
}

TEST(ServerRecords, APacksKindComesFromItsTypeAndIsGameOtherwise) {
  // The type is matched with its case, so "Learn" falls back to 0 just as the unknown "song" does.
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"game", 0, "练一练资源"},  {"learn", 1, "学一学资源"}, {"ren", 2, "认一认资源"},
      {"pin", 3, "拼一拼资源"},   {"ting", 4, "听一听资源"},  {"draw", 5, "画一画资源"},
      {"ceshi", 6, "测一测资源"}, {"Learn", 0, "练一练资源"}, {"song", 0, "练一练资源"}};
  for (const auto& [type, number, name] : kCases) {
    const auto pack = FromServer<LevelResInfo>(Json{{"type", type}}.dump());
    EXPECT_EQ(static_cast<int>(pack.ResType), number) << type;
    EXPECT_EQ(pack.GetItemName(), name) << type;
  }
  EXPECT_EQ(JsonHelper::getModel<LevelResInfo>(R"({"ResType":-1})").GetItemName(), "资源");
}

// Compares the exact text, then reads the record twice from a list and writes it again. The
// newline is added because the stores end their files with one.
template <class T>
void ExpectStoredAs(std::string_view fromServer, const std::string& stored) {
  EXPECT_EQ(JsonHelper::ToJson(FromServer<T>(fromServer)), stored);
  const std::string list = fmt::format("[{0},{0}]", stored);
  EXPECT_EQ(JsonHelper::ToJson(JsonHelper::getArrayForWrapper<T>(list + "\n")), list);
}

TEST(StoredRecords, HaveTheirFieldNamesInOrderAndComeBackTheSame) {
  ExpectStoredAs<LevelInfo>(
      R"({"scene_id":2,"name":"字母\"B\"","image":"i","short_name":"s","isletter":1,"subhead_title":"b","type":1})",
      R"({"LevelId":2,"LevelName":"字母\"B\"","LevelImage":"i","ShortName":"s","isLetter":true,"SubTitle":"b",)"
      R"("Type":1})");
  ExpectStoredAs<LevelResInfo>(
      R"({"resid":12,"scene_id":3,"type":"ren","version":"1.2","file":"f.zip","filesize":1024})",
      R"({"ResId":"12","LevelId":3,"ModuleName":"","Version":"1.2","LevelFile":"f.zip","FileSize":1024,)"
      R"("LocalVersion":"","DownloadErrNum":0,"SavePath":"","DownloadStatus":0,"IsUnZiped":false,)"
      R"("UpdateLevel":false,"IsNoBgDownload":false,"PreLevelFile":"","ResType":2})");
  ExpectStoredAs<StudyProgressInfo>(R"({"course":4,"star":3})", R"({"LevelId":4,"Star":3})");
  const std::string modules =
      R"({"Course":9,"Learn":1,"Recognize":2,"Creator":3,"Sing":4,"Draw":5,"Game":6,"Exam":7})";
  // Module progress has the same keys on the server and on disk, so one text serves as both input
  // and result.
  ExpectStoredAs<ModuleProgressInfo>(modules, modules);
  ExpectStoredAs<CacheTimeInfo>(R"({"scene":5000000000,"res":2,"resOther":3})",
                                R"({"SceneTime":5000000000,"ResTime":2,"LocalSceneTime":0,"LocalResTime":0,)"
                                R"("RiddleTime":3,"LocalRiddleTime":0})");
}

TEST(StoredRecords, DamageThrowsButUnknownAndMissingKeysDoNot) {
  // Unlike the reply getters, this reader converts nothing: "1" or 1.5 for an int, 1 for a bool
  // and null for a string all throw. The last entry nests 100,000 brackets, which has to end in an
  // exception and not exhaust the stack.
  const std::string kDamaged[] = {
      "",
      "null",
      "{}",
      "[1]",
      "[[]]",
      R"([{"LevelId":1})",
      R"([],"data":[])",
      R"([{"LevelId":"1"}])",
      R"([{"LevelId":1.5}])",
      R"([{"LevelId":4294967297}])",
      R"([{"ResId":1}])",
      R"([{"ResId":null}])",
      R"([{"IsUnZiped":1}])",
      R"([{"ResType":"Game"}])",
      R"([{"deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"LevelId":1}])"};
  for (const std::string& text : kDamaged) {
    EXPECT_ANY_THROW(JsonHelper::getArrayForWrapper<LevelResInfo>(text)) << text.substr(0, 40);
  }
  EXPECT_THAT(JsonHelper::getArrayForWrapper<StudyProgressInfo>(R"([{"Star":2,"Other":[]}])"),
              ElementsAre(FieldsAre(0, 2)));
}

TEST(StoredRecords, BytesThatAreNotUtf8AreReplaced) {
  LevelResInfo pack;
  // 0xFF occurs nowhere in UTF-8, and 0xE6 opens a three-byte character that is cut off here; each
  // becomes one U+FFFD.
  pack.SavePath = "a\xff/星\xe6";
  EXPECT_EQ(JsonHelper::getModel<LevelResInfo>(JsonHelper::ToJson(pack)).SavePath, "a\uFFFD/星\uFFFD");
}

TEST(SceneRecords, AreReadFromAScene) {
  Stage stage;
  stage.Set(R"({"name": "Bridge", "components": [{"class": "BridgeInfo", "BridgeNum": 3},
                                                 {"class": "DianChiInfo", "DianChiNum": 4}]})");
  EXPECT_EQ(Named<BridgeInfo>("Bridge").BridgeNum, 3);
  EXPECT_EQ(Named<DianChiInfo>("Bridge").DianChiNum, 4);

  // The same "." is plain text for ValueParam but a path for ObjectParam, where it leads to the
  // owner itself.
  const Value entry = Value::Map{{"name", "goal"}, {"value", "."}};
  EXPECT_THAT(FromValue<ValueParam>(entry), FieldsAre("goal", "."));
  EXPECT_EQ(FromValue<ObjectParam>(entry, {.owner = Named("Bridge").Get()}).value, Named("Bridge"));
}

}  // namespace
}  // namespace starpath
