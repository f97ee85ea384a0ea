/*
 * Checks the app's conversions and small helpers against fixed values: numbers, flags, dates,
 * digests and ciphers, then Chinese numerals, screen measures, the clock offset, shuffling, ranges
 * and object destruction. Much of it is plain input against output, but some tests touch state
 * beyond their own variables. The date test sets the time zone of the whole process, and the
 * screen and clock tests depend on which value was taken first, so the order of their steps
 * matters.
 */
#include "core/app/application_util.h"
#include "core/app/data_converter.h"
#include "core/app/helpers.h"
#include "core/app/user_default_key.h"
#include "engine/base/crypto.h"
#include "engine/render/screen.h"
#include "engine/settings/stored_settings.h"
#include "support/stage.h"

namespace starpath {
namespace {

using namespace DataConverter;

TEST(DataConverter, ReadsNumbersFromTheirTextOrGivesTheDefault) {
  // Differs from every number in the table, so a fallback cannot pass for a parsed value.
  constexpr int kDefault = 3;
  const struct {
    Json value;
    int whole;
    double fraction;
  } cases[] = {
      {"12", 12, 12},
      {12, 12, 12},
      {" -7\t", -7, -7},
      {"+5", 5, 5},
      {"1.5", kDefault, 1.5},
      {12.5, kDefault, 12.5},
      {"1,250.5e1", kDefault, 12505},
      {"2147483648", kDefault, 2147483648.0},
      {"+-5", kDefault, kDefault},
      {"12 monkeys", kDefault, kDefault},
      {"nan", kDefault, kDefault},
      {"  ", kDefault, kDefault},
      {nullptr, kDefault, kDefault},
      {Json::array({1}), kDefault, kDefault},
  };
  // ToInt takes nothing but a whole number that fits: "1,250.5e1" equals 12505 and still gives the
  // default, as does 2147483648, one above the largest int. The floating conversions accept both,
  // skipping the comma, yet refuse "nan" and trailing words.
  for (const auto& [value, whole, fraction] : cases) {
    EXPECT_EQ(ToInt(value, kDefault), whole) << value;
    EXPECT_EQ(ToDouble(value, kDefault), fraction) << value;
    EXPECT_EQ(ToFloat(value, kDefault), static_cast<float>(fraction)) << value;
  }
  EXPECT_EQ(ToInt64("2147483648"), 2147483648);
}

TEST(DataConverter, ReadsFlags) {
  for (const Json& value : Json{"TRUE", "1", true, 2, 0.5}) EXPECT_TRUE(ToBool(value)) << value;
  // The default is true here, so a false result was decided by the value itself: an unknown word
  // such as "yes" counts as false and does not fall back. Null does.
  for (const Json& value : Json{"yes", "0", "", false, 0}) EXPECT_FALSE(ToBool(value, true)) << value;
  EXPECT_TRUE(ToBool(nullptr, true));
}

TEST(DataConverter, WritesAndReadsDatesInLocalTime) {
  // In POSIX notation the sign is reversed: CST-8 is eight hours ahead of UTC. So 1709222400,
  // which is 16:00 UTC on 29 February, is local midnight of 1 March, and one second less falls on
  // the leap day.
  setenv("TZ", "CST-8", true);
  tzset();
  EXPECT_EQ(TimeStampToString(1709222400), "2024-03-01 00:00:00");
  EXPECT_EQ(TimeStampToString(1709222399, "dd.MM.yyyy, 100%"), "29.02.2024, 100%");

  const auto moment = StringToDateTime("2024-03-01 00:00:05");
  ASSERT_TRUE(moment);
  // Milliseconds are cut off, not rounded: 5.999 s past midnight still gives the stamp of second
  // 5.
  EXPECT_EQ(TimeToTimeStamp(*moment + std::chrono::milliseconds(999)), 1709222405);
  // 31 + 29 + 1 in a leap year.
  EXPECT_EQ(DayOfYear(*moment), 61);
  // The whole text has to match, with a time and nothing after it; the year 9999 is refused
  // although it is well formed.
  for (const char* text : {"", "soon", "2024-03-01", "2024-03-01 00:00:05 x", "9999-01-01 00:00:00"}) {
    EXPECT_FALSE(StringToDateTime(text)) << text;
  }
}

TEST(DataConverter, DigestsAndCiphersMatchThePublishedVectors) {
  EXPECT_EQ(StringToMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(StringToMd5("a"), "0cc175b9c0f1b6a831c399e269772661");

  Bytes key, block;
  for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
  for (int i = 0; i < 16; ++i) block += static_cast<char>(i * 0x11);
  // The 32-byte key selects AES-256. Only the first block is compared, so the check does not
  // depend on any padding after it.
  EXPECT_EQ(ToHex(EncryptAesEcb(key, block).substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");

  // Among the lengths are 12 bytes of UTF-8, exactly one block of 16, and 37 bytes, which take
  // three blocks.
  for (const std::string text :
       {"", "星星小路", "exactly sixteen.", "three blocks are needed for this text"}) {
    EXPECT_EQ(AesDecrypt(AesEncrypt(text)), text);
  }
  EXPECT_THROW(AesDecrypt("not Base64!"), std::invalid_argument);
  // Valid Base64, but it decodes to three bytes, which is no whole cipher block.
  EXPECT_THROW(AesDecrypt("AAAA"), std::invalid_argument);
}

TEST(ApplicationUtil, NamesNumbersInChinese) {
  // Names exist for 0 to 100; the neighbours on both sides, -1 and 101, give an empty text.
  const std::map<int, std::string> names = {{-1, ""},     {0, "零"},      {10, "十"},    {15, "十五"},
                                            {40, "四十"}, {99, "九十九"}, {100, "一百"}, {101, ""}};
  for (const auto& [number, name] : names) EXPECT_EQ(ApplicationUtil::GetChineseNum(number), name);
}

TEST(ApplicationUtil, MeasuresTheScreenOnce) {
  Stage stage({1920, 1080});
  stage.Set();
  EXPECT_FALSE(ApplicationUtil::IsPad());
  // 768 / 1080 is 0.7111, and 7.68 * 1920 / 1080 is 13.653.
  EXPECT_NEAR(ApplicationUtil::GetScaleFactor(), 0.7111, 1e-4);
  EXPECT_NEAR(ApplicationUtil::GetFrustumWidth(), 13.653, 1e-3);

  // IsPad follows the new size, while the scale factor stays as first measured.
  Screen::SetSize({1536, 2048});
  EXPECT_TRUE(ApplicationUtil::IsPad());
  EXPECT_NEAR(ApplicationUtil::GetScaleFactor(), 0.7111, 1e-4);
}

TEST(ApplicationUtil, TakesTheClockOffsetFromTheSettingsUntilItHasOne) {
  Stage stage;
  EXPECT_EQ(ApplicationUtil::ServerTimespan(), 0);
  StoredSettings::SetInt(UserDefaultKey::TimeSpan, 60);
  // The 0 read before was not kept: until an offset is set, the setting is read anew. Once set,
  // the offset wins, even a negative one, and is not written back to the settings.
  EXPECT_EQ(ApplicationUtil::ServerTimespan(), 60);
  ApplicationUtil::SetServerTimespan(-5);
  EXPECT_EQ(ApplicationUtil::ServerTimespan(), -5);
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::TimeSpan), 60);
}

TEST(Helpers, ShuffleRangeAndDeferredDestruction) {
  const std::vector<int> shuffled = DataHelper::GetRandomArray(5);
  EXPECT_THAT(shuffled, ::testing::UnorderedElementsAre(1, 2, 3, 4, 5));
  // No number may stay in its own place. Just 44 of the 120 orders of five satisfy that, so a
  // plain shuffle would usually fail here.
  for (int i = 0; i < 5; ++i) EXPECT_NE(shuffled[i], i + 1);

  // A range is a start and a length: {5, 3} holds 5, 6 and 7. An empty one has no last element, so
  // Last throws.
  EXPECT_EQ(RangeExtension::Last({5, 3}), 7);
  EXPECT_TRUE(RangeExtension::Contains({5, 3}, 7));
  EXPECT_FALSE(RangeExtension::Contains({5, 3}, 8));
  EXPECT_THROW(RangeExtension::Last({5, 0}), std::logic_error);

  Stage stage;
  const ObjectRef object = SceneObject::Create("thing");
  ObjectHelper::DesotryObject(object);
  stage.Step();
  // The reference does not keep the object alive: it turns false once the step has carried out the
  // destruction. Asking again through the dead reference must do no harm.
  EXPECT_FALSE(object);
  ObjectHelper::DesotryObject(object);
  stage.Step();
}

}  // namespace
}  // namespace starpath
