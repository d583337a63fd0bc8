#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "model/text.h"
#include "support/recording_ui.h"

namespace tovu {
namespace {

using testing::FixedClock;

// Local time is the zone of TZ; each test names its zone so the texts do not
// depend on the machine.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
    SetZone("UTC0");
  }
  void TearDown() override {
    if (hadZone_)
      setenv("TZ", oldZone_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(DateTimeTest, TextsOfKnownMoments) {
  struct Case {
    std::int64_t seconds;
    const char* zone;
    const char* date;  // UTF-8
    const char* time;
    const char* name;
  } cases[] = {
      {910269296, "UTC0", "1998/11/05(木)", "12:34:56", "98Nov05"},
      // 20:00 UTC is the next morning in Japan.
      {910296000, "JST-9", "1998/11/06(金)", "05:00:00", "98Nov06"},
      // The two-digit year is written with %2d: a leading space before 2010.
      {1110157323, "UTC0", "2005/03/07(月)", "01:02:03", " 5Mar07"},
      {0, "UTC0", "1970/01/01(木)", "00:00:00", "70Jan01"},
      // The last second with weekday and time.
      {2145916799, "UTC0", "2037/12/31(木)", "23:59:59", "37Dec31"},
      // From 2038 on: no weekday, the time is zero.
      {2145916800, "UTC0", "2038/01/01", "00:00:00", "38Jan01"},
      {4107488949, "UTC0", "2100/02/28", "00:00:00", " 0Feb28"},
      // Still 2037 in New York when it is 2038 in UTC.
      {2145916800, "EST5", "2037/12/31(木)", "19:00:00", "37Dec31"},
  };
  for (const auto& c : cases) {
    SetZone(c.zone);
    DateAndTime texts = TakeDateAndTime(FixedClock(c.seconds));
    EXPECT_EQ(texts.date, Utf8ToCp932(c.date)) << c.seconds << " " << c.zone;
    EXPECT_EQ(texts.time, c.time) << c.seconds << " " << c.zone;
    EXPECT_EQ(texts.defaultName, c.name) << c.seconds << " " << c.zone;
  }
}

TEST_F(DateTimeTest, EveryWeekdayName) {
  // 1998-11-01 was a Sunday; seven days give 日 to 土 in order, and in
  // English Sun to Sat.
  const char* names[7] = {"日", "月", "火", "水", "木", "金", "土"};
  const char* english[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const std::int64_t sunday = 909878400;  // 1998-11-01 00:00:00 UTC
  for (int d = 0; d < 7; ++d) {
    DateAndTime texts = TakeDateAndTime(FixedClock(sunday + d * 86400 + 3600));
    char expected[32];
    std::snprintf(expected, sizeof expected, "1998/11/%02d(%s)", d + 1, names[d]);
    EXPECT_EQ(texts.date, Utf8ToCp932(expected));
    std::snprintf(expected, sizeof expected, "1998/11/%02d (%s)", d + 1, english[d]);
    EXPECT_EQ(WithEnglishWeekday(texts.date), expected);
  }
  // From 2038 on neither has a weekday; a date with its time keeps the time;
  // a weekday not after a date is not one.
  EXPECT_EQ(WithEnglishWeekday(TakeDateAndTime(FixedClock(2145916800)).date), "2038/01/01");
  EXPECT_EQ(WithEnglishWeekday(Utf8ToCp932("2027/01/02(土) 20:38:20")),
            "2027/01/02 (Sat) 20:38:20");
  EXPECT_EQ(WithEnglishWeekday(Utf8ToCp932("(土)曜日")), Utf8ToCp932("(土)曜日"));
}

TEST_F(DateTimeTest, TakeDateKeepsTheTimeText) {
  DateAndTime texts = TakeDateAndTime(FixedClock(910269296));
  TakeDate(texts, FixedClock(2145916799));
  EXPECT_EQ(texts.date, Utf8ToCp932("2037/12/31(木)"));
  EXPECT_EQ(texts.defaultName, "37Dec31");
  EXPECT_EQ(texts.time, "12:34:56");
  EXPECT_EQ(DateTimeText(texts), Utf8ToCp932("2037/12/31(木) 12:34:56"));
}

TEST_F(DateTimeTest, UnreadableClockStillGivesTexts) {
  DateAndTime texts = TakeDateAndTime(FixedClock(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(texts.date, "1970/01/01");
  EXPECT_EQ(texts.time, "00:00:00");
  EXPECT_EQ(texts.defaultName, "70Jan01");
}

}  // namespace
}  // namespace tovu
