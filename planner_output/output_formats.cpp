#include "output_formats.h"

#include <algorithm>
#include <stdexcept>

#include "ascii_text.h"
#include "writers/markdown_writer.h"
#include "writers/mind_map_writer.h"
#include "writers/model_file_writer.h"
#include "writers/opml_writer.h"
#include "writers/org_outline_writer.h"
#include "writers/org_text.h"
#include "writers/pdf_writer.h"
#include "writers/text_outline_writer.h"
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
// title that fits one text format fits them all; escaping may make their
// records longer than a text outline's.
constexpr std::size_t kLineTitleBytes = RecordBuffer::kSize - 2;

}  // namespace

const std::array<OutputFormatFacts, kOutputFormatCount> kOutputFormats{{
    {
        .format = OutputFormat::TextOutline,
        .name = "txt",
        .extension = ".txt",
        .dialogType = "Tabbed outline",
        .dialogPattern = "*.txt",
        .kindOfFile = "a text outline",
        // A line must fit a record with its CR LF; a special date's line has three tabs.
        .maxRootTextBytes = RecordBuffer::kSize - 2,
        .maxEventTextBytes = RecordBuffer::kSize - 5,
        .coloursDays = false,
        .makeWriter = MakeTextOutlineWriter,
    },
    {
        .format = OutputFormat::MindweaveModel,
        .name = "mwv",
        .extension = ".mwv",
        .dialogType = "Mindweave models",
        .dialogPattern = "*.mwv",
        .kindOfFile = "a Mindweave model",
        // A model file keeps a text's length in one byte.
        .maxRootTextBytes = 255,
        .maxEventTextBytes = 255,
        .coloursDays = true,
        .makeWriter = MakeModelFileWriter,
        // After a level step, the byte 0x81 reads as the tag of a highlight
        // colour, not as a length.
        .eventLengthReadOtherwise = 0x81,
    },
    {
        .format = OutputFormat::Opml,
        .name = "opml",
        .extension = ".opml",
        .dialogType = "OPML outlines",
        .dialogPattern = "*.opml",
        .kindOfFile = "an OPML outline",
        .maxRootTextBytes = kLineTitleBytes,
        .maxEventTextBytes = kLineTitleBytes,
        .coloursDays = false,
        .makeWriter = Make<OpmlWriter>,
        .textProblem = XmlProblem,
    },
    {
        .format = OutputFormat::OrgOutline,
        .name = "org",
        .extension = ".org",
        .dialogType = "Org outlines",
        .dialogPattern = "*.org",
        .kindOfFile = "an Org outline",
        .maxRootTextBytes = kLineTitleBytes,
        .maxEventTextBytes = kLineTitleBytes,
        .coloursDays = false,
        .makeWriter = Make<OrgOutlineWriter>,
        .textProblem = OrgProblem,
    },
    {
        .format = OutputFormat::OrgDateTree,
        .name = "org-datetree",
        .extension = ".org",
        .dialogType = "Org date trees",
        .dialogPattern = "*.org",
        .kindOfFile = "an Org date tree",
        .maxRootTextBytes = kLineTitleBytes,
        .maxEventTextBytes = kLineTitleBytes,
        .coloursDays = false,
        .makeWriter = MakeOrgDateTreeWriter,
        // Shares ".org" with the outline, which a name ending in it picks.
        .pickedByExtension = false,
        .textProblem = OrgProblem,
    },
    {
        .format = OutputFormat::Markdown,
        .name = "md",
        .extension = ".md",
        .dialogType = "Markdown",
        .dialogPattern = "*.md",
        .kindOfFile = "a Markdown file",
        .maxRootTextBytes = kLineTitleBytes,
        .maxEventTextBytes = kLineTitleBytes,
        .coloursDays = false,
        .makeWriter = Make<MarkdownWriter>,
    },
    {
        .format = OutputFormat::MindMap,
        .name = "mm",
        .extension = ".mm",
        .dialogType = "Mind maps",
        .dialogPattern = "*.mm",
        .kindOfFile = "a mind map",
        .maxRootTextBytes = kLineTitleBytes,
        .maxEventTextBytes = kLineTitleBytes,
        .coloursDays = true,
        .makeWriter = Make<MindMapWriter>,
        .textProblem = XmlProblem,
    },
    {
        .format = OutputFormat::Pdf,
        .name = "pdf",
        .extension = ".pdf",
        .dialogType = "PDF planners",
        .dialogPattern = "*.pdf",
        .kindOfFile = "a PDF planner",
        // Pages draw the texts, so any line's length goes; a special date
        // longer than a day's cell is cut there with an ellipsis.
        .maxRootTextBytes = kLineTitleBytes,
        .maxEventTextBytes = kLineTitleBytes,
        .coloursDays = true,
        .makeWriter = MakePdfWriter,
    },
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
    if (facts.pickedByExtension && EndsWithIgnoringAsciiCase(path, facts.extension)) return facts.format;
  }
  return std::nullopt;
}

}  // namespace mwv
