#include "platform/date_time.h"

#include <cstdio>
#include <ctime>

#include "model/text.h"

namespace tovu {
namespace {

const char* const kEnglishWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const std::string& WeekdayName(int wday) {
  static const std::string* const names[7] = {&Sj("日"), &Sj("月"), &Sj("火"), &Sj("水"),
                                              &Sj("木"), &Sj("金"), &Sj("土")};
  return *names[wday % 7];
}

// The calendar fields of the clock's local time; false when the seconds
// cannot be turned into a calendar time.
bool LocalTime(const Clock& clock, std::tm& out) {
  std::time_t t = static_cast<std::time_t>(clock.Now());
  return localtime_r(&t, &out) != nullptr;
}

// The texts still hold a date when the clock cannot be read: the epoch's.
std::tm FallbackTime() {
  std::tm tm{};
  tm.tm_year = 70;
  tm.tm_mon = 0;
  tm.tm_mday = 1;
  return tm;
}

void SetDate(DateAndTime& texts, const std::tm& tm, bool calendarKnown) {
  const int year = tm.tm_year + 1900;
  char buf[64];
  // The weekday and the time are left out from 2038 on, as the 32-bit
  // calendar of the record format's origin could not give them.
  if (calendarKnown && year <= 2037) {
    std::snprintf(buf, sizeof buf, "%4d/%02d/%02d(", year, tm.tm_mon + 1, tm.tm_mday);
    texts.date = std::string(buf) + WeekdayName(tm.tm_wday) + ")";
  } else {
    std::snprintf(buf, sizeof buf, "%4d/%02d/%02d", year, tm.tm_mon + 1, tm.tm_mday);
    texts.date = buf;
  }
  std::snprintf(buf, sizeof buf, "%2d%3s%02d", ((year % 100) + 100) % 100,
                kMonths[(tm.tm_mon % 12 + 12) % 12], tm.tm_mday);
  texts.defaultName = buf;
}

void SetTime(DateAndTime& texts, const std::tm& tm, bool calendarKnown) {
  if (!calendarKnown || tm.tm_year + 1900 >= 2038) {
    texts.time = "00:00:00";
    return;
  }
  char buf[16];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
  texts.time = buf;
}

}  // namespace

void TakeDateAndTime(DateAndTime& texts, const Clock& clock) {
  std::tm tm{};
  bool known = LocalTime(clock, tm);
  if (!known) tm = FallbackTime();
  SetDate(texts, tm, known);
  SetTime(texts, tm, known);
}

DateAndTime TakeDateAndTime(const Clock& clock) {
  DateAndTime texts;
  TakeDateAndTime(texts, clock);
  return texts;
}

void TakeDate(DateAndTime& texts, const Clock& clock) {
  std::tm tm{};
  bool known = LocalTime(clock, tm);
  if (!known) tm = FallbackTime();
  SetDate(texts, tm, known);
}

std::string WithEnglishWeekday(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    // "(" and a weekday and ")" right after a day's digit (neither byte is
    // ever the second byte of a CP932 character).
    if (text[i] == '(' && i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9') {
      for (int wday = 0; wday < 7 && !replaced; ++wday) {
        const std::string weekday = "(" + WeekdayName(wday) + ")";
        if (text.compare(i, weekday.size(), weekday) == 0) {
          out += std::string(" (") + kEnglishWeekdays[wday] + ")";
          i += weekday.size();
          replaced = true;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string DateTimeText(const DateAndTime& texts) {
  return texts.date + " " + texts.time;
}

}  // namespace tovu
