#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "outline_writer.h"
#include "planner_choices.h"
#include "record_buffer.h"
#include "writer_context.h"

namespace mwv {

// Everything that differs between output formats, one row each: a new format
// is a row here and a writer. Rows name their fields, and a field a row
// leaves out takes the default given here.
struct OutputFormatFacts {
  OutputFormat format{};
  std::string_view name;           // on the command line: "mwv"
  std::string_view extension;      // ".mwv"
  std::string_view dialogType;     // in the save dialog's type list: "Mindweave models"
  std::string_view dialogPattern;  // "*.mwv"
  std::string_view kindOfFile;     // in messages: "a Mindweave model"
  std::size_t maxRootTextBytes = 0;
  std::size_t maxEventTextBytes = 0;  // a special date's text, one level below its day
  bool coloursDays = false;           // shows the highlight colour of highlighted days
  std::unique_ptr<OutlineWriter> (*makeWriter)(const PlannerChoices& choices, RecordSink& sink,
                                               const WriterContext& context) = nullptr;
  // Whether an output name ending in the extension picks this format; a
  // format that shares its extension with another is picked by name only.
  bool pickedByExtension = true;
  // Why the format cannot hold this text as typed, a title or a special
  // date's ("holds U+FFFE or U+FFFF, which XML cannot hold"), or nothing;
  // length and control characters are checked for every format.
  std::optional<std::string_view> (*textProblem)(std::string_view text) = nullptr;
  // A length of a special date's text that readers of the format take for
  // something else, so no such text is written at exactly that length.
  std::optional<std::size_t> eventLengthReadOtherwise = std::nullopt;
};

inline constexpr std::size_t kOutputFormatCount = 8;

// One row per OutputFormat.
extern const std::array<OutputFormatFacts, kOutputFormatCount> kOutputFormats;

const OutputFormatFacts& FactsOf(OutputFormat format);

// The row whose name is `name`, if any.
std::optional<OutputFormat> FormatNamed(std::string_view name);

// The row whose extension ends `path` (letter case aside), if any.
std::optional<OutputFormat> FormatOfPath(std::string_view path);

// The formats the window offers, in the order of its save dialog's type list.
inline constexpr std::array<OutputFormat, 2> kWindowFormats{OutputFormat::TextOutline, OutputFormat::MindweaveModel};

}  // namespace mwv
