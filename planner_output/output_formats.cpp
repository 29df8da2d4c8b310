#include "output_formats.h"

#include <algorithm>
#include <stdexcept>

#include "writers/markdown_writer.h"
#include "writers/mind_map_writer.h"
#include "writers/opml_writer.h"
#include "writers/org_outline_writer.h"
#include "writers/org_text.h"
#include "writers/pdf_writer.h"
#include "writers/xml_text.h"

namespace mwv {
namespace {

std::unique_ptr<OutlineWriter> MakeTextOutlineWriter(const PlannerChoices& /*choices*/, RecordSink& sink,
                                                     const WriterContext& /*context*/) {
  return std::make_unique<TextOutlineWriter>(sink);
}

std::unique_ptr<OutlineWriter> MakeModelFileWriter(const PlannerChoices& choices, RecordSink& sink,
                                                   const WriterContext& /*context*/) {
  return std::make_unique<ModelFileWriter>(sink, choices.dateLayout == DateLayout::Day);
}

template <class Writer>
std::unique_ptr<OutlineWriter> Make(const PlannerChoices& /*choices*/, RecordSink& sink,
                                    const WriterContext& /*context*/) {
  return std::make_unique<Writer>(sink);
}

std::unique_ptr<OutlineWriter> MakeOrgDateTreeWriter(const PlannerChoices& choices, RecordSink& sink,
                                                     const WriterContext& /*context*/) {
  return std::make_unique<OrgDateTreeWriter>(sink, choices.title > TitleChoice::None);
}

std::unique_ptr<OutlineWriter> MakePdfWriter(const PlannerChoices& choices, RecordSink& sink,
                                             const WriterContext& context) {
  return std::make_unique<PdfWriter>(sink, choices, context.names, context.pdf);
}

std::optional<std::string_view> XmlProblem(std::string_view text) {
  if (IsXmlText(text)) return std::nullopt;
  // Text that is not UTF-8 is refused for every format before this is asked.
  return "holds U+FFFE or U+FFFF, which XML cannot hold";
}

std::optional<std::string_view> OrgProblem(std::string_view text) {
  if (!OrgReadsLatexBetweenDollars(text)) return std::nullopt;
  return "holds text between $ signs that Org reads as a LaTeX formula";
}

// The new formats hold a title as long as a text outline line does, so a
// title that fits one text format fits them all. Their writers assemble
// records in a string of their own, which escaping may grow past the record
// buffer.
constexpr std::size_t kLineTitleBytes = RecordBuffer::kSize - 2;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) { return Lower(a) == Lower(b); });
}

}  // namespace

const std::array<OutputFormatFacts, kOutputFormatCount> kOutputFormats{{
    // A text line must fit the record buffer with its CR LF.
    // A special date's line has three tabs.
    {OutputFormat::TextOutline, "txt", ".txt", "Tabbed outline", "*.txt", "a text outline", RecordBuffer::kSize - 2,
     RecordBuffer::kSize - 5, false, MakeTextOutlineWriter},
    // A model file keeps a text's length in one byte; after a level step, the
    // byte 0x81 reads as the tag of a highlight colour, not as a length.
    {OutputFormat::MindweaveModel, "mwv", ".mwv", "Mindweave models", "*.mwv", "a Mindweave model", 255, 255, true,
     MakeModelFileWriter, true, nullptr, 0x81},
    {OutputFormat::Opml, "opml", ".opml", "OPML outlines", "*.opml", "an OPML outline", kLineTitleBytes,
     kLineTitleBytes, false, Make<OpmlWriter>, true, XmlProblem},
    {OutputFormat::OrgOutline, "org", ".org", "Org outlines", "*.org", "an Org outline", kLineTitleBytes,
     kLineTitleBytes, false, Make<OrgOutlineWriter>, true, OrgProblem},
    // Shares ".org" with the outline, which a name ending in it picks.
    {OutputFormat::OrgDateTree, "org-datetree", ".org", "Org date trees", "*.org", "an Org date tree", kLineTitleBytes,
     kLineTitleBytes, false, MakeOrgDateTreeWriter, false, OrgProblem},
    {OutputFormat::Markdown, "md", ".md", "Markdown", "*.md", "a Markdown file", kLineTitleBytes, kLineTitleBytes,
     false, Make<MarkdownWriter>},
    {OutputFormat::MindMap, "mm", ".mm", "Mind maps", "*.mm", "a mind map", kLineTitleBytes, kLineTitleBytes, true,
     Make<MindMapWriter>, true, XmlProblem},
    // Pages draw the texts, so any line's length goes; a special date longer
    // than a day's cell is cut there with an ellipsis.
    {OutputFormat::Pdf, "pdf", ".pdf", "PDF planners", "*.pdf", "a PDF planner", kLineTitleBytes, kLineTitleBytes, true,
     MakePdfWriter},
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
    if (facts.pickedByExtension && EndsWithIgnoringCase(path, facts.extension)) return facts.format;
  }
  return std::nullopt;
}

}  // namespace mwv
