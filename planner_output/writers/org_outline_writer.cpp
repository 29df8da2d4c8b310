#include "org_outline_writer.h"

#include "calendar.h"
#include "org_text.h"

namespace mwv {
namespace {

// Writes `value` with at least `width` digits, zeros in front, ending at
// `end`; returns where the digits start.
char* PutNumberBefore(char* end, int value, int width) {
  for (auto rest = static_cast<unsigned>(value); rest != 0 || width > 0; rest /= 10, --width) {
    *--end = static_cast<char>('0' + rest % 10);
  }
  return end;
}

// Appends `value` with at least `width` digits, zeros in front.
void AppendNumber(std::string& out, int value, int width) {
  char digits[12];  // an unsigned int's ten digits; `width` is at most 4
  char* const end = digits + sizeof digits;
  const char* const start = PutNumberBefore(end, value, width);
  out.append(start, static_cast<std::size_t>(end - start));
}

}  // namespace

void OrgOutlineWriter::WriteHeadline(int depth, std::string_view text, bool highlight) {
  // Headlines at one depth come in runs (the days of a month): the record
  // keeps their stars and blank from one to the next.
  const auto stars = static_cast<std::size_t>(depth) + 1;
  if (depth != recordDepth_) {
    record_.assign(stars, '*').push_back(' ');
    recordDepth_ = depth;
  }
  AppendOrgText(record_, text);
  if (highlight) record_.append(" :highlight:");
  record_.push_back('\n');
  sink_.Write(record_);
  record_.resize(stars + 1);
}

void OrgOutlineWriter::WriteTitleNode(std::string_view rootText) { WriteHeadline(0, rootText, false); }

void OrgOutlineWriter::WriteMonthNode(const MonthNode& month) { WriteHeadline(1, month.heading, false); }

void OrgOutlineWriter::WriteDayNode(const DayNode& day) { WriteHeadline(2, day.entry, day.highlight.has_value()); }

void OrgOutlineWriter::WriteEventNode(const EventNode& event) { WriteHeadline(3, event.text, false); }

void OrgDateTreeWriter::WriteTitleNode(std::string_view rootText) {
  if (!titled_) return;
  record_.append("#+TITLE: ");
  AppendOrgText(record_, rootText);
  record_.push_back('\n');
  sink_.Write(record_);
  record_.clear();
}

void OrgDateTreeWriter::WriteMonthNode(const MonthNode& month) {
  // A planner that runs into the next year gets a second year headline.
  if (month.year != lastYear_) {
    record_.append("* ");
    AppendNumber(record_, month.year, 4);
    record_.push_back('\n');
    lastYear_ = month.year;
  }
  record_.append("** ");
  AppendNumber(record_, month.year, 4);
  record_.push_back('-');
  AppendNumber(record_, month.month, 2);
  record_.push_back(' ');
  record_.append(MonthNames[static_cast<std::size_t>(month.month)]);
  record_.push_back('\n');
  sink_.Write(record_);
  record_.clear();
}

void OrgDateTreeWriter::WriteDayNode(const DayNode& day) {
  // "*** 2027-08-" starts every day of a month: the day record keeps it.
  if (day.year != dayStartYear_ || day.month != dayStartMonth_) {
    dayRecord_.assign("*** ");
    AppendNumber(dayRecord_, day.year, 4);
    dayRecord_.push_back('-');
    AppendNumber(dayRecord_, day.month, 2);
    dayRecord_.push_back('-');
    dayStartSize_ = dayRecord_.size();
    dayStartYear_ = day.year;
    dayStartMonth_ = day.month;
  }
  // The day's two digits and a blank, in one piece.
  char digits[13];
  digits[12] = ' ';
  const char* const start = PutNumberBefore(digits + 12, day.day, 2);
  dayRecord_.resize(dayStartSize_);
  dayRecord_.append(start, static_cast<std::size_t>(digits + sizeof digits - start));
  dayRecord_.append(DayNames[static_cast<std::size_t>(day.weekday)]);
  dayRecord_.push_back('\n');
  sink_.Write(dayRecord_);
}

// Below the day, where a capture template files its own entries too.
void OrgDateTreeWriter::WriteEventNode(const EventNode& event) {
  record_.append("**** ");
  AppendOrgText(record_, event.text);
  record_.push_back('\n');
  sink_.Write(record_);
  record_.clear();
}

}  // namespace mwv
