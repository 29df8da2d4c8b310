#include "output_formats.h"

#include <algorithm>
#include <stdexcept>

namespace mwv {
namespace {

std::unique_ptr<OutlineWriter> MakeTextOutlineWriter(const PlannerChoices& /*choices*/, RecordSink& sink) {
  return std::make_unique<TextOutlineWriter>(sink);
}

std::unique_ptr<OutlineWriter> MakeModelFileWriter(const PlannerChoices& choices, RecordSink& sink) {
  return std::make_unique<ModelFileWriter>(sink, choices.cboStyle == DateLayout::kDay);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) { return Lower(a) == Lower(b); });
}

}  // namespace

const std::array<OutputFormatFacts, 2> kOutputFormats{{
    // A text line must fit the record buffer with its CR LF.
    {OutputFormat::TextOutline, "txt", ".txt", "Tabbed outline", "*.txt", "a text outline",
     RecordBuffer::kSize - 2, false, MakeTextOutlineWriter},
    // A model file keeps a text's length in one byte.
    {OutputFormat::MindweaveModel, "mwv", ".mwv", "Mindweave models", "*.mwv", "a Mindweave model", 255, true,
     MakeModelFileWriter},
}};

const OutputFormatFacts& FactsOf(OutputFormat format) {
  const auto row = std::find_if(kOutputFormats.begin(), kOutputFormats.end(),
                                [format](const OutputFormatFacts& facts) { return facts.format == format; });
  if (row == kOutputFormats.end()) throw std::logic_error("an output format without a row in the format table");
  return *row;
}

std::optional<OutputFormat> FormatNamed(std::string_view name) {
  for (const OutputFormatFacts& facts : kOutputFormats) {
    if (facts.name == name) return facts.format;
  }
  return std::nullopt;
}

std::optional<OutputFormat> FormatOfPath(std::string_view path) {
  for (const OutputFormatFacts& facts : kOutputFormats) {
    if (EndsWithIgnoringCase(path, facts.extension)) return facts.format;
  }
  return std::nullopt;
}

}  // namespace mwv
