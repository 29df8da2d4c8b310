#include "ical_components.h"

#include "ascii_text.h"
#include "ical_property_check.h"
#include "utf8_text.h"

namespace mwv::ical {

std::optional<LineProblem> CalendarComponents::Scan(const ContentLines& lines) {
  lines_ = &lines;
  struct Open {
    std::string name;
    std::size_t index;
  };
  std::vector<Open> open;
  ParserPtr calendarParser;
  bool replaces = false;  // the open event has a RECURRENCE-ID
  for (std::size_t i = 0; i < lines.Size(); ++i) {
    const std::string_view text = lines[i];
    if (TrimBlanks(text).empty()) continue;
    const std::uint32_t line = lines.LineNumber(i);
    const LineParts parts = SplitLine(text);
    const bool begin = EqualsIgnoringAsciiCase(parts.name, "BEGIN");
    if (begin || EqualsIgnoringAsciiCase(parts.name, "END")) {
      const std::string_view name = TrimBlanks(parts.value);
      if (!parts.hasColon || !parts.parameters.empty() || !IsName(name)) {
        return LineProblem{line, begin ? "expected BEGIN:NAME" : "expected END:NAME"};
      }
      const std::string upper = AsciiUppercase(name);
      if (begin) {
        if (open.empty()) {
          if (upper != "VCALENDAR") return LineProblem{line, "expected BEGIN:VCALENDAR"};
          zones_.emplace_back(icalcomponent_new_vcalendar());
          methods_.emplace_back();
          calendarParser.reset(icalparser_new());
          AddLine(calendarParser.get(), "BEGIN:VCALENDAR");
        }
        open.push_back(Open{upper, i});
        replaces = false;
        continue;
      }
      if (open.empty()) return LineProblem{line, "END:" + upper + " without its BEGIN"};
      if (open.back().name != upper) return LineProblem{line, "expected END:" + open.back().name};
      const Open closed = open.back();
      open.pop_back();
      if (open.empty()) {
        // The calendar's own properties were only checked: nothing of it is kept.
        const ComponentPtr calendar(AddLine(calendarParser.get(), "END:VCALENDAR"));
      } else if (open.size() == 1 && upper == "VEVENT") {
        events_.push_back(EventBlock{closed.index, i, zones_.size() - 1, replaces});
      } else if (open.size() == 1 && upper == "VTIMEZONE") {
        ParsedComponent zone = ParseBlock(Block{closed.index, i});
        if (zone.problem) return zone.problem;
        icalcomponent_add_component(zones_.back().get(), zone.component.release());
      }
      continue;
    }
    if (open.empty()) return LineProblem{line, "expected BEGIN:VCALENDAR"};
    if (open.size() == 1) {
      if (EqualsIgnoringAsciiCase(parts.name, "METHOD")) methods_.back() = TrimBlanks(parts.value);
      if (auto what = FeedProperty(calendarParser.get(), text, parts, MustRead::DayProperties)) {
        return LineProblem{line, std::move(*what)};
      }
    } else if (open.size() == 2 && EqualsIgnoringAsciiCase(parts.name, "RECURRENCE-ID")) {
      replaces = true;
    }
  }
  if (!open.empty()) {
    return LineProblem{lines.LineNumber(lines.Size() - 1), "BEGIN:" + open.back().name + " on line " +
                                                               std::to_string(lines.LineNumber(open.back().index)) +
                                                               " has no END:" + open.back().name};
  }
  if (zones_.empty()) {
    return LineProblem{lines.Size() == 0 ? 1 : lines.LineNumber(lines.Size() - 1), "expected BEGIN:VCALENDAR"};
  }
  return std::nullopt;
}

ParsedComponent CalendarComponents::Parse(const EventBlock& block) const {
  return ParseBlock(Block{block.first, block.last});
}

ParsedComponent CalendarComponents::ParseBlock(Block block) const {
  const ContentLines& lines = *lines_;
  ParserPtr parser(icalparser_new());
  const bool zone = EqualsIgnoringAsciiCase(TrimBlanks(SplitLine(lines[block.first]).value), "VTIMEZONE");
  ParsedComponent parsed;
  int depth = 0;
  int skippedFrom = 0;  // the depth of a component left out, 0 when none
  for (std::size_t i = block.first; i <= block.last; ++i) {
    const std::string_view text = lines[i];
    if (TrimBlanks(text).empty()) continue;
    const LineParts parts = SplitLine(text);
    const bool begin = EqualsIgnoringAsciiCase(parts.name, "BEGIN");
    if (begin || EqualsIgnoringAsciiCase(parts.name, "END")) {
      // Scan checked the nesting and the names.
      const std::string upper = AsciiUppercase(TrimBlanks(parts.value));
      if (begin) {
        ++depth;
        if (skippedFrom == 0 && depth > 1 && !(zone && depth == 2 && (upper == "STANDARD" || upper == "DAYLIGHT"))) {
          skippedFrom = depth;
        }
      }
      const bool skipped = skippedFrom != 0;
      if (!begin) {
        if (skippedFrom == depth) skippedFrom = 0;
        --depth;
      }
      if (skipped) continue;
      if (icalcomponent* done = AddLine(parser.get(), (begin ? "BEGIN:" : "END:") + upper)) {
        parsed.component.reset(done);
      }
      continue;
    }
    if (skippedFrom != 0) continue;
    if (auto what = FeedProperty(parser.get(), text, parts, zone ? MustRead::EveryProperty : MustRead::DayProperties)) {
      return ParsedComponent{nullptr, LineProblem{lines.LineNumber(i), std::move(*what)}};
    }
  }
  if (!parsed.component) parsed.problem = LineProblem{lines.LineNumber(block.first), "cannot read this component"};
  return parsed;
}

}  // namespace mwv::ical
