// The core, from choices to bytes: any list choices (unselected and out of range
// included), any year and start month, any title bytes and any separator go
// through the refusal; what is not refused is written as a whole year, with
// special dates under some days, by every format's writer, and each file is
// read back to the texts that went in. PDF pages are "drawn" by a fake
// renderer that shows what the PDF writer collected.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"
#include "cli_run.h"
#include "date_separator.h"
#include "day_entry.h"
#include "fake_pdf_renderer.h"
#include "fuzz_input.h"
#include "outline_readers.h"
#include "output_formats.h"
#include "pdf_page_sizes.h"
#include "planner_dates.h"
#include "planner_refusal.h"
#include "planner_sources.h"
#include "special_dates.h"
#include "utf8_text.h"
#include "year_walk.h"

namespace mwv::fuzzing {
namespace {

// Any int, mostly one of the list's items or just outside them.
template <class Choice>
Choice ChoiceFrom(FuzzInput& input) {
  return static_cast<Choice>(input.Position(0, kItemCount<Choice> - 1));
}

// A page name from the table or from the input, through the page-size reader.
PdfPageSize PageFrom(FuzzInput& input) {
  const std::uint8_t pick = input.Byte();
  std::string name;
  if (pick < kPdfPaperSizes.size()) {
    name = kPdfPaperSizes[pick].name;
  } else if (pick < kPdfPaperSizes.size() + kPdfDeviceProfiles.size()) {
    name = kPdfDeviceProfiles[pick - kPdfPaperSizes.size()].name;
  } else if (pick < 128) {
    name = std::to_string(input.Byte() * 4) + "x" + std::to_string(input.Byte() * 4) + "mm";
  } else {
    name = input.Text();
  }
  const PdfPageSizeRead read = PdfPageSizeNamed(name);
  if (!read.size) {
    MWV_FUZZ_CHECK(read.error.find(Quoted(name)) != std::string::npos, read.error);
    return {};
  }
  MWV_FUZZ_CHECK(PageSizeProblemOf(*read.size) == PageSizeProblem::None, name);
  return *read.size;
}

PdfChoices PdfChoicesFrom(FuzzInput& input) {
  PdfChoices pdf;
  const std::uint8_t kinds = input.Byte();
  pdf.pages = PdfPageKinds{};
  for (PdfPageKind kind : {PdfPageKind::Year, PdfPageKind::Month, PdfPageKind::Week, PdfPageKind::Day}) {
    if ((kinds >> static_cast<int>(kind) & 1) != 0) pdf.pages.Add(kind);
  }
  if (pdf.pages.Empty()) pdf.pages = PdfPageKinds::All();
  pdf.page = PageFrom(input);
  pdf.weekStart = input.Position(1, 7);
  pdf.paper = static_cast<PdfPaper>(input.Byte() % 4);
  pdf.leftHanded = (kinds & 0x80) != 0;
  return pdf;
}

PlannerChoices ChoicesFrom(FuzzInput& input) {
  PlannerChoices choices;
  choices.title = ChoiceFrom<TitleChoice>(input);
  choices.weekdayPlacement = ChoiceFrom<WeekdayPlacement>(input);
  choices.dateLayout = ChoiceFrom<DateLayout>(input);
  choices.dayFormat = ChoiceFrom<DayFormat>(input);
  choices.monthFormat = ChoiceFrom<MonthFormat>(input);
  choices.yearFormat = ChoiceFrom<YearFormat>(input);
  choices.headingForm = HeadingForm{input.Position(0, HeadingForm::kCount - 1)};
  choices.highlight = ChoiceFrom<Highlight>(input);
  choices.year = input.Position(kFirstYear, kLastYear);
  const std::uint8_t flags = input.Byte();
  choices.comma.enabled = (flags & 1) != 0;
  choices.comma.ticked = (flags & 2) != 0;
  choices.colour = {input.Byte(), input.Byte(), input.Byte()};
  choices.titleText = input.Text();
  choices.startMonth = input.Position(1, 12);
  choices.weekNumbers = (flags & 4) != 0;
  if ((flags & 8) != 0) {
    WeekdaySet days;
    const std::uint8_t bits = input.Byte();
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if ((bits >> weekday & 1) != 0) days.Add(weekday);
    }
    choices.highlightDays = days;
  }
  if ((flags & 16) != 0) choices.datesColour = Rgb{input.Byte(), input.Byte(), input.Byte()};
  choices.pdf = PdfChoicesFrom(input);
  return choices;
}

// Special dates as a dates file would give them: single lines of plain
// text, each on one or more days of the span.
struct FuzzDates {
  std::vector<std::string> texts;
  std::vector<std::pair<std::uint32_t, int>> occurrences;  // text, day of the span
};

FuzzDates DatesFrom(FuzzInput& input) {
  FuzzDates dates;
  const int count = input.Byte() % 8;
  for (int i = 0; i < count; ++i) {
    std::string text = input.Text();
    if (!IsPlainText(text)) continue;
    dates.texts.push_back(std::move(text));
    const int days = 1 + input.Byte() % 3;
    for (int d = 0; d < days; ++d) {
      const int day = input.Byte() << 1 | (input.Byte() & 1);
      dates.occurrences.emplace_back(static_cast<std::uint32_t>(dates.texts.size() - 1), day);
    }
  }
  return dates;
}

// The dates for the choices' span, as the command line hands them to the walk.
std::optional<PlannerDates> PlannerDatesOf(const FuzzDates& fuzz, const PlannerChoices& choices,
                                           const OutputFormatFacts& facts, std::size_t& occurrences) {
  if (fuzz.texts.empty()) return std::nullopt;
  const PlannerSpan span{choices.year, choices.startMonth};
  SpecialDatesBuilder builder(span);
  const std::uint32_t file = builder.AddFile("fuzz.txt");
  for (std::uint32_t i = 0; i < fuzz.texts.size(); ++i)
    builder.AddEvent(fuzz.texts[i], DayEventKind::AllDay, file, i + 1);
  std::vector<bool> taken(static_cast<std::size_t>(fuzz.texts.size()) * 512, false);
  for (const auto& [event, day] : fuzz.occurrences) {
    if (day >= builder.DayCount()) continue;
    const std::size_t key = event * 512u + static_cast<std::size_t>(day);
    if (!taken[key]) ++occurrences;
    taken[key] = true;
    builder.AddOccurrence(event, day, DayPart{});
  }
  std::vector<std::string> warnings;
  return std::optional<PlannerDates>(std::in_place, std::move(builder).Build(), EventTextLimitsOf(facts), warnings);
}

// Keeps every record apart, as a file would receive them.
class Records final : public OutputFile {
 public:
  void Write(std::string_view record) override { records.emplace_back(record); }
  std::optional<std::string> Commit() override { return std::nullopt; }
  std::string Bytes() const {
    std::string bytes;
    for (const std::string& record : records) bytes += record;
    return bytes;
  }
  std::vector<std::string> records;
};

// Passes the year walk's nodes on to a format's writer and keeps their texts.
class Recorder final : public OutlineWriter {
 public:
  explicit Recorder(OutlineWriter& writer) : writer_(writer) {}
  void WriteTitleNode(std::string_view rootText) override {
    nodes.push_back({0, std::string(rootText), std::nullopt});
    writer_.WriteTitleNode(rootText);
  }
  void WriteMonthNode(const MonthNode& month) override {
    nodes.push_back({1, std::string(month.heading), std::nullopt});
    writer_.WriteMonthNode(month);
  }
  void WriteDayNode(const DayNode& day) override {
    MWV_FUZZ_CHECK(day.weekday == day.date.Weekday(), std::string(day.entry));
    nodes.push_back({2, std::string(day.entry), day.highlight});
    writer_.WriteDayNode(day);
  }
  void WriteEventNode(const EventNode& event) override {
    nodes.push_back({3, std::string(event.text), std::nullopt});
    writer_.WriteEventNode(event);
  }
  void WriteOutlineEnd() override { writer_.WriteOutlineEnd(); }

  std::vector<ReadNode> nodes;

 private:
  OutlineWriter& writer_;
};

// The nodes of the fake renderer's drawing: depth, tab, text, and for a day a
// tab, its date and weekday and its shade.
ReadOutline ReadFakePdf(std::string_view bytes) {
  ReadOutline read;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string_view::npos; start = end + 1) {
    const std::string_view line = bytes.substr(start, end - start);
    if (line.size() < 2 || line[0] < '0' || line[0] > '3' || line[1] != '\t') continue;
    const std::size_t textEnd = line.find('\t', 2);
    ReadNode node{line[0] - '0', std::string(line.substr(2, textEnd - 2)), std::nullopt};
    const std::size_t hash = line.rfind(" #");
    if (node.depth == 2 && hash != std::string_view::npos && hash > textEnd) {
      const unsigned long shade = std::stoul(std::string(line.substr(hash + 2)), nullptr, 16);
      node.highlight = Rgb{static_cast<std::uint8_t>(shade >> 16), static_cast<std::uint8_t>(shade >> 8),
                           static_cast<std::uint8_t>(shade)};
    }
    read.nodes.push_back(std::move(node));
  }
  if (start != bytes.size()) read.error = "a line without its end";
  return read;
}

std::optional<ReadOutline> ReadBack(const PlannerChoices& choices, std::string_view bytes) {
  switch (choices.format) {
    case OutputFormat::TextOutline:
      return ReadTextOutline(bytes);
    case OutputFormat::MindweaveModel:
      return ReadModelFile(bytes, choices.dateLayout == DateLayout::Day);
    case OutputFormat::Opml:
      return ReadOpml(bytes);
    case OutputFormat::MindMap:
      return ReadMindMap(bytes);
    case OutputFormat::OrgOutline:
      return ReadOrgOutline(bytes);
    case OutputFormat::Markdown:
      return ReadMarkdown(bytes);
    case OutputFormat::Pdf:
      return ReadFakePdf(bytes);
    default:
      return std::nullopt;  // the date tree's headlines are Org's own, not the texts
  }
}

// Refuses the choices as the front ends would, or writes them.
void RefuseOrWrite(const PlannerChoices& choices, const OutputFormatFacts& facts, const std::string& separator,
                   const FuzzDates& fuzzDates) {
  if (const std::optional<Refusal> refusal = RefusalOf(choices)) {
    const bool checks = choices.dateLayout == DateLayout::Unselected || choices.monthFormat == MonthFormat::Unselected;
    const bool monthOutside = choices.startMonth < 1 || choices.startMonth > 12;
    const bool yearOutside =
        choices.year < kFirstYear || choices.year > kLastYear || (choices.startMonth > 1 && choices.year == kLastYear);
    MWV_FUZZ_CHECK(refusal->IsCheck() == checks, refusal->message);
    MWV_FUZZ_CHECK((refusal->reason == RefusalReason::StartMonthOutOfRange) == (monthOutside && !checks),
                   refusal->message);
    MWV_FUZZ_CHECK((refusal->reason == RefusalReason::YearOutOfRange) == (yearOutside && !checks && !monthOutside),
                   refusal->message);
    if (refusal->reason == RefusalReason::TitleHasControlCharacter) {
      MWV_FUZZ_CHECK(!IsPlainText(RootText(choices)), refusal->message);
    }
    if (refusal->reason == RefusalReason::TitleTooLong) {
      MWV_FUZZ_CHECK(RootText(choices).size() > facts.maxRootTextBytes, refusal->message);
    }
    return;
  }
  MWV_FUZZ_CHECK(IsPlainText(RootText(choices)), RootText(choices));
  MWV_FUZZ_CHECK(RootText(choices).size() <= facts.maxRootTextBytes, facts.name);

  // The separator is refused at the door (the command line) or replaced by
  // "/" (the locale's), by the same rule.
  if (!IsSingleSeparatorCharacter(separator)) return;

  std::size_t occurrences = 0;
  const std::optional<PlannerDates> dates = PlannerDatesOf(fuzzDates, choices, facts, occurrences);
  const DayEvents* events = dates ? &*dates : nullptr;

  const FixedDateSeparator source(separator);
  Records recorded;
  DayEntryFormatter formatter(source);
  const PdfRendering pdf{testing_support::FakePdfRendererSource(), "fuzz"};
  const std::unique_ptr<OutlineWriter> writer = facts.makeWriter(choices, recorded, {formatter.Names(), pdf});
  Recorder recorder(*writer);
  WriteYear(choices, formatter, recorder, events);

  // The one path the front ends take writes the same bytes.
  Records written;
  DayEntryFormatter ownFormatter(source);
  MWV_FUZZ_CHECK(!WritePlanner(choices, ownFormatter, written, events, pdf), facts.name);
  const std::string bytes = written.Bytes();
  MWV_FUZZ_CHECK(bytes == recorded.Bytes(), facts.name);

  const std::size_t days = static_cast<std::size_t>(SpanDayCount({choices.year, choices.startMonth}));
  MWV_FUZZ_CHECK(recorder.nodes.size() == 1 + 12 + days + occurrences, facts.name);
  for (const ReadNode& node : recorder.nodes) {
    MWV_FUZZ_CHECK(IsPlainText(node.text), node.text);
    if (node.depth == 3) {
      MWV_FUZZ_CHECK(node.text.size() <= facts.maxEventTextBytes, facts.name);
      MWV_FUZZ_CHECK(node.text.size() != facts.eventLengthReadOtherwise, facts.name);
    }
  }

  // One write per node, and the closing record of the formats that have one;
  // an untitled date tree has no title line.
  const bool closes = choices.format == OutputFormat::MindweaveModel || choices.format == OutputFormat::Opml ||
                      choices.format == OutputFormat::MindMap;
  const bool untitledTree = choices.format == OutputFormat::OrgDateTree && choices.title <= TitleChoice::None;
  // PDF pages are handed over whole.
  const std::size_t records =
      choices.format == OutputFormat::Pdf ? 1 : recorder.nodes.size() + (closes ? 1 : 0) - (untitledTree ? 1 : 0);
  MWV_FUZZ_CHECK(written.records.size() == records, facts.name);

  const std::optional<ReadOutline> read = ReadBack(choices, bytes);
  if (!read) return;
  MWV_FUZZ_CHECK(read->error.empty(), read->error);
  MWV_FUZZ_CHECK(read->nodes.size() == recorder.nodes.size(), facts.name);
  // Org and mind maps guard markup with zero-width spaces, which their
  // readers show as nothing; a typed one cannot be told apart from a guard.
  const bool guarded = choices.format == OutputFormat::OrgOutline || choices.format == OutputFormat::MindMap;
  for (std::size_t i = 0; i < read->nodes.size(); ++i) {
    ReadNode expected = recorder.nodes[i];
    ReadNode found = read->nodes[i];
    if (!facts.coloursDays) expected.highlight.reset();
    if (guarded) {
      expected.text = WithoutZeroWidthSpaces(expected.text);
      found.text = WithoutZeroWidthSpaces(found.text);
    }
    MWV_FUZZ_CHECK(found == expected, std::string(facts.name) + ": " + expected.text + " / " + found.text);
  }
}

}  // namespace
}  // namespace mwv::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mwv;
  fuzzing::FuzzInput input(data, size);
  PlannerChoices choices = fuzzing::ChoicesFrom(input);
  const fuzzing::FuzzDates dates = fuzzing::DatesFrom(input);
  const std::string separator = input.Rest();
  MWV_FUZZ_CHECK(SeparatorOrSlash(separator) == (IsSingleSeparatorCharacter(separator) ? separator : "/"), separator);
  // Every row of the format table, so a new format is fuzzed as soon as it is added.
  for (const OutputFormatFacts& facts : kOutputFormats) {
    choices.format = facts.format;
    fuzzing::RefuseOrWrite(choices, facts, separator, dates);
  }
  return 0;
}
