// The date text, time text and default record name the program keeps for
// headers, templates and file names, taken from an injectable clock.
#pragma once

#include <string>

#include "model/uiport.h"

namespace tovu {

struct DateAndTime {
  std::string date;         // "2026/12/18(金)", no weekday after 2037
  std::string time;         // "10:21:45", "00:00:00" from 2038 on
  std::string defaultName;  // "26Dec18": two-digit year, month, day
};

// Renews all three texts from the clock's local time.
void TakeDateAndTime(DateAndTime& texts, const Clock& clock);
DateAndTime TakeDateAndTime(const Clock& clock);
// Renews the date text and the default name; the time text stays.
void TakeDate(DateAndTime& texts, const Clock& clock);

// A date text as an English page shows it, its weekday in English:
// "2026/12/18(金) 10:21:45" -> "2026/12/18 (Fri) 10:21:45"; a text without
// a weekday after a date stays as it is.
std::string WithEnglishWeekday(const std::string& text);

// "%s %s" of the date and time texts, as 開始日時 and 終了日時 are written.
std::string DateTimeText(const DateAndTime& texts);

}  // namespace tovu
