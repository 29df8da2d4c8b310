#include "generate_command.h"

#include <algorithm>

#include "file_extension.h"
#include "output_formats.h"
#include "pdf_highlight.h"
#include "planner_file.h"
#include "planner_refusal.h"
#include "year_walk.h"

namespace mwv {

std::vector<OutputFormat> SaveDialogFormats() {
  std::vector<OutputFormat> formats(kWindowFormats.begin(), kWindowFormats.end());
  for (const OutputFormatFacts& facts : kOutputFormats) {
    if (std::find(kWindowFormats.begin(), kWindowFormats.end(), facts.format) == kWindowFormats.end()) {
      formats.push_back(facts.format);
    }
  }
  return formats;
}

std::vector<FileType> WindowFileTypes() {
  std::vector<FileType> types;
  for (const OutputFormat format : SaveDialogFormats()) {
    const OutputFormatFacts& facts = FactsOf(format);
    types.push_back({std::string(facts.dialogType), std::string(facts.dialogPattern)});
  }
  return types;
}

OutputFormat FormatOfPickedType(int type, OutputFormat windowFormat) {
  const std::vector<OutputFormat> formats = SaveDialogFormats();
  if (type <= static_cast<int>(kWindowFormats.size()) || type > static_cast<int>(formats.size())) return windowFormat;
  return formats[static_cast<std::size_t>(type - 1)];
}

PlannerChoices ChoicesForFormat(const PlannerChoices& choices, OutputFormat format, const PaperSizeSource& paper) {
  PlannerChoices written = choices;
  written.format = format;
  if (format == OutputFormat::Pdf) {
    written.pdf = PdfChoices{};
    written.pdf.page = paper.PaperSize();
    // The window's highlight belongs to its model file.
    UsePdfHighlightDefaults(written, false, false);
  }
  return written;
}

bool GenerateCommand::Refused(const PlannerChoices& choices) {
  const std::optional<Refusal> refusal = RefusalOf(choices);
  if (!refusal) return false;
  if (refusal->IsCheck()) {
    dialogs_.ShowMessage(refusal->message);
  } else {
    dialogs_.ShowError(refusal->message);
  }
  return true;
}

GenerateOutcome GenerateCommand::Run(const PlannerChoices& choices) {
  if (Refused(choices)) return GenerateOutcome::Refused;

  SaveDialogRequest request;
  request.fileName = RootText(choices);
  // 1-based, as the type list counts.
  const auto listed = std::find(kWindowFormats.begin(), kWindowFormats.end(), choices.format);
  request.selectedType = listed == kWindowFormats.end() ? 1 : static_cast<int>(listed - kWindowFormats.begin()) + 1;
  const std::optional<SaveDialogAnswer> chosen = dialogs_.AskSaveFileName(request);
  if (!chosen) return GenerateOutcome::Cancelled;

  const PlannerChoices written = ChoicesForFormat(choices, FormatOfPickedType(chosen->type, choices.format), paper_);
  // A title the window's format holds may be one the picked format cannot.
  if (written.format != choices.format && Refused(written)) return GenerateOutcome::Refused;

  // The dialog asked about the name it returned, not about the forced one.
  const std::string path = ForceExtension(chosen->path, written.format);
  if (path != chosen->path && files_.Exists(path) && !dialogs_.ConfirmReplace(path)) {
    return GenerateOutcome::Cancelled;
  }

  if (const std::optional<std::string> failure = WritePlannerFile(written, formatter_, files_, path, nullptr, pdf_)) {
    dialogs_.ShowError(*failure);
    return GenerateOutcome::Failed;
  }
  dialogs_.ShowMessage(path + "\r\n" + std::string(kWrittenSuffix));
  return GenerateOutcome::Written;
}

}  // namespace mwv
