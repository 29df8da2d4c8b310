#include "plain_list.h"

#include <optional>

#include "calendar.h"
#include "text_lines.h"
#include "utf8_text.h"

namespace mwv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AreDigits(std::string_view text, std::size_t from, std::size_t count) {
  if (text.size() < from + count) return false;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!IsDigit(text[i])) return false;
  }
  return true;
}

int Number(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

struct DateLine {
  int year = 0;  // 0 for a date every year
  int month = 0;
  int day = 0;
  std::size_t length = 0;  // characters of the date
};

// "YYYY-MM-DD" or "MM-DD" at the start of the line.
std::optional<DateLine> DateAtStart(std::string_view line) {
  if (AreDigits(line, 0, 4) && line.size() >= 10 && line[4] == '-' && AreDigits(line, 5, 2) && line[7] == '-' &&
      AreDigits(line, 8, 2)) {
    return DateLine{Number(line, 0, 4), Number(line, 5, 2), Number(line, 8, 2), 10};
  }
  if (AreDigits(line, 0, 2) && line.size() >= 5 && line[2] == '-' && AreDigits(line, 3, 2)) {
    return DateLine{0, Number(line, 0, 2), Number(line, 3, 2), 5};
  }
  return std::nullopt;
}

bool Exists(const DateLine& date) {
  // Every-year dates are checked against a leap year: 02-29 is kept for the years that have it.
  return CivilDate::Exists(date.year == 0 ? 2000 : date.year, date.month, date.day);
}

}  // namespace

std::optional<std::string> ReadPlainList(std::string_view text, std::uint32_t file, SpecialDatesBuilder& dates) {
  text = WithoutByteOrderMark(text);
  const PlannerSpan span = dates.Span();
  std::uint32_t lineNumber = 0;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    ++lineNumber;
    if (TrimBlanks(line).empty() || line.starts_with('#')) continue;

    const auto fail = [&](std::string_view what) {
      return dates.FileName(file) + ", line " + std::to_string(lineNumber) + ": " + std::string(what);
    };
    const std::optional<DateLine> date = DateAtStart(line);
    if (!date || (line.size() > date->length && line[date->length] != ' ' && line[date->length] != '\t')) {
      return fail(kPlainListForm);
    }
    const std::string dateText(line.substr(0, date->length));
    if (!Exists(*date)) return fail(dateText + " is not a date; " + std::string(kPlainListForm));
    const std::string_view eventText = TrimBlanks(line.substr(date->length));
    if (eventText.empty()) return fail(dateText + " has no text; " + std::string(kPlainListForm));
    if (FirstMalformedUtf8(eventText)) return fail("the text is not valid UTF-8");
    if (const auto control = FirstControlCharacter(eventText)) {
      return fail("the text holds the control character " + CodePointName(*control));
    }

    const std::uint32_t event = dates.AddEvent(std::string(eventText), DayEventKind::AllDay, file, lineNumber);
    std::optional<std::uint32_t> leapDayEvent;
    for (const int year : {span.year, span.year + 1}) {
      if (date->year != 0 && date->year != year) continue;
      // A yearly 02-29 is kept on 28 February in common years, as such
      // birthdays are, saying which day it stands for.
      const bool moved = !CivilDate::Exists(year, date->month, date->day);
      const std::optional<CivilDate> on = CivilDate::Make(year, date->month, moved ? 28 : date->day);
      const int day = on ? DayOfSpan(span, *on) : -1;
      if (day < 0) continue;
      if (moved && !leapDayEvent) {
        leapDayEvent =
            dates.AddEvent(std::string(eventText) + std::string(kLeapDayMark), DayEventKind::AllDay, file, lineNumber);
      }
      if (!dates.AddOccurrence(moved ? *leapDayEvent : event, day, DayPart{})) return fail(std::string(kTooManyDays));
    }
  }
  return std::nullopt;
}

}  // namespace mwv
