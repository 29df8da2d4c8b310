#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner_choices.h"

namespace mwv::fuzzing {

// One node of an outline as a reader finds it in a file's bytes.
struct ReadNode {
  int depth;  // 0 the title, 1 a month, 2 a day, 3 a special date
  std::string text;
  std::optional<Rgb> highlight;  // a model file's day colour
  friend bool operator==(const ReadNode&, const ReadNode&) = default;
};

// What a reader made of a file: its nodes, or why it could not read it.
struct ReadOutline {
  std::vector<ReadNode> nodes;
  std::string error;  // empty when read whole
};

// Lines ending in CR LF, each indented by one tab per level.
ReadOutline ReadTextOutline(std::string_view bytes);

// The model file's records: the signature and the title, then per node a
// level step, a day's highlight attribute, its length (and in the day-only
// layout a zero byte) and text; a closing byte.
ReadOutline ReadModelFile(std::string_view bytes, bool dayOnlyLayout);

// The nested `<outline text="…">` elements of an OPML body, each text
// decoded as XML and then as HTML.
ReadOutline ReadOpml(std::string_view bytes);

// The nested `<node TEXT="…">` elements of a mind map, with a day's
// BACKGROUND_COLOR.
ReadOutline ReadMindMap(std::string_view bytes);

// Headlines by their stars, without a day's ":highlight:" tag. Org's
// zero-width spaces stay in the texts: compare them WithoutZeroWidthSpaces.
ReadOutline ReadOrgOutline(std::string_view bytes);

// "# " the title, "## " a month, "- " a day, "  - " a special date; backslash
// escapes, "&#32;" and a day's bold undone.
ReadOutline ReadMarkdown(std::string_view bytes);

std::string WithoutZeroWidthSpaces(std::string_view text);

}  // namespace mwv::fuzzing
