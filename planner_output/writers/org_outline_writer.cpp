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

void OrgOutlineWriter::WriteHeadline(Depth depth, std::string_view text, bool highlight) {
  // Headlines at one depth come in runs (the days of a month): the record
  // keeps their stars and blank from one to the next.
  const auto stars = static_cast<std::size_t>(LevelOf(depth)) + 1;
  std::string& out = record_.Text();
  if (depth != recordDepth_) {
    out.assign(stars, '*').push_back(' ');
    recordDepth_ = depth;
  }
  AppendOrgText(out, text);
  if (highlight) out.append(" :highlight:");
  out.push_back('\n');
  record_.SendKeeping(sink_, stars + 1);
}

void OrgOutlineWriter::WriteTitleNode(std::string_view rootText) { WriteHeadline(Depth::Title, rootText, false); }

void OrgOutlineWriter::WriteMonthNode(const MonthNode& month) { WriteHeadline(Depth::Month, month.heading, false); }

void OrgOutlineWriter::WriteDayNode(const DayNode& day) {
  WriteHeadline(Depth::Day, day.entry, day.highlight.has_value());
}

void OrgOutlineWriter::WriteEventNode(const EventNode& event) { WriteHeadline(Depth::Event, event.text, false); }

void OrgDateTreeWriter::WriteTitleNode(std::string_view rootText) {
  if (!titled_) return;
  record_.Append("#+TITLE: ");
  AppendOrgText(record_.Text(), rootText);
  record_.Append("\n").SendTo(sink_);
}

void OrgDateTreeWriter::WriteMonthNode(const MonthNode& month) {
  std::string& out = record_.Text();
  // A planner that runs into the next year gets a second year headline.
  if (month.year != lastYear_) {
    out.append("* ");
    AppendNumber(out, month.year, 4);
    out.push_back('\n');
    lastYear_ = month.year;
  }
  out.append("** ");
  AppendNumber(out, month.year, 4);
  out.push_back('-');
  AppendNumber(out, month.month, 2);
  out.push_back(' ');
  out.append(MonthNames[static_cast<std::size_t>(month.month)]);
  out.push_back('\n');
  record_.SendTo(sink_);
}

void OrgDateTreeWriter::WriteDayNode(const DayNode& day) {
  // "*** 2027-08-" starts every day of a month: the day record keeps it.
  std::string& out = dayRecord_.Text();
  if (day.date.Year() != dayStartYear_ || day.date.Month() != dayStartMonth_) {
    out.assign("*** ");
    AppendNumber(out, day.date.Year(), 4);
    out.push_back('-');
    AppendNumber(out, day.date.Month(), 2);
    out.push_back('-');
    dayStartSize_ = out.size();
    dayStartYear_ = day.date.Year();
    dayStartMonth_ = day.date.Month();
  }
  // The day's two digits and a blank, in one piece.
  char digits[13];
  digits[12] = ' ';
  const char* const start = PutNumberBefore(digits + 12, day.date.Day(), 2);
  out.append(start, static_cast<std::size_t>(digits + sizeof digits - start));
  out.append(DayNames[static_cast<std::size_t>(day.weekday)]);
  out.push_back('\n');
  dayRecord_.SendKeeping(sink_, dayStartSize_);
}

// Below the day, where a capture template files its own entries too.
void OrgDateTreeWriter::WriteEventNode(const EventNode& event) {
  record_.Append("**** ");
  AppendOrgText(record_.Text(), event.text);
  record_.Append("\n").SendTo(sink_);
}

}  // namespace mwv
