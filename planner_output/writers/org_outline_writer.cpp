#include "org_outline_writer.h"

#include "calendar.h"
#include "org_text.h"

namespace mwv {
namespace {

// Appends `value` with at least `width` digits, zeros in front.
void AppendNumber(std::string& out, int value, int width) {
  char digits[12];
  int length = 0;
  for (auto rest = static_cast<unsigned>(value); rest != 0 || length < width; rest /= 10) {
    digits[length++] = static_cast<char>('0' + rest % 10);
  }
  while (length > 0) out.push_back(digits[--length]);
}

}  // namespace

void OrgOutlineWriter::WriteHeadline(int depth, std::string_view text, bool highlight) {
  record_.append(static_cast<std::size_t>(depth) + 1, '*');
  record_.push_back(' ');
  AppendOrgText(record_, text);
  if (highlight) record_.append(" :highlight:");
  record_.push_back('\n');
  sink_.Write(record_);
  record_.clear();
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
  record_.append("*** ");
  AppendNumber(record_, day.year, 4);
  record_.push_back('-');
  AppendNumber(record_, day.month, 2);
  record_.push_back('-');
  AppendNumber(record_, day.day, 2);
  record_.push_back(' ');
  record_.append(DayNames[static_cast<std::size_t>(day.weekday)]);
  record_.push_back('\n');
  sink_.Write(record_);
  record_.clear();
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
