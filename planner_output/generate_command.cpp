#include "generate_command.h"

#include <algorithm>

#include "file_extension.h"
#include "output_formats.h"
#include "planner_file.h"
#include "planner_refusal.h"
#include "planner_preparation.h"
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

bool IsWindowFormat(OutputFormat format) {
  return std::find(kWindowFormats.begin(), kWindowFormats.end(), format) != kWindowFormats.end();
}

namespace {

std::string CompletionMessage(const std::string& path, const std::vector<std::string>& warnings) {
  std::string message = path + "\r\n" + std::string(kWrittenSuffix);
  if (warnings.empty()) return message;
  message += "\r\n";
  for (std::size_t i = 0; i < warnings.size() && i < kWarningsListed; ++i) message += "\r\n" + warnings[i];
  if (warnings.size() > kWarningsListed) {
    message += "\r\nand " + std::to_string(warnings.size() - kWarningsListed) + " more warnings";
  }
  return message;
}

}  // namespace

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

  PlannerChoices written = choices;
  written.format = FormatOfPickedType(chosen->type, choices.format);
  std::optional<PreparedPlanner> prepared;
  if (!IsWindowFormat(written.format)) {
    // A title the window's format holds may be one the picked format cannot,
    // and no option mends that.
    if (Refused(written)) return GenerateOutcome::Refused;
    const OutputFormat format = written.format;
    const OptionsRequest asked{format, OptionsToShow(other_.memory, choices, paper_.PaperSize(), format), written,
                               formatter_.Separator().DateSeparator()};
    const SourceFiles sourceFiles{other_.datesFiles,
                                  other_.holidayFolder.empty() ? HolidayFolder() : other_.holidayFolder};
    std::optional<PlannerOptions> checked;
    const std::string path = ForceExtension(chosen->path, format);
    const OptionsCheck check = [&](const PlannerOptions& options) -> std::optional<std::string> {
      if (const std::optional<std::string> input = InputAtOutput(files_, path, options.sources.datesFiles)) {
        return "Dates files: " + *input + " is the file the planner is to be written to, " + path +
               ", and would be replaced by it. Remove it from the dates files, or cancel and choose another name.";
      }
      PlannerPreparation preparation = PreparePlanner({choices, format, options}, sourceFiles);
      if (!preparation.planner) return OptionsProblemMessage(*preparation.problem);
      prepared = std::move(preparation.planner);
      checked = options;
      return std::nullopt;
    };
    const std::optional<PlannerOptions> confirmed = other_.dialog.AskOptions(asked, check);
    if (!confirmed) return GenerateOutcome::Cancelled;
    // The planner is that of the options confirmed, prepared once more if the
    // dialog did not check exactly these.
    if (const std::optional<std::string> problem = checked == confirmed ? std::nullopt : check(*confirmed)) {
      dialogs_.ShowError(*problem);
      return GenerateOutcome::Refused;
    }
    RememberOptions(other_.memory, *confirmed, choices, format);
    written = prepared->choices;
  }

  // The dialog asked about the name it returned, not about the forced one.
  const std::string path = ForceExtension(chosen->path, written.format);
  if (path != chosen->path && files_.Exists(path) && !dialogs_.ConfirmReplace(path)) {
    return GenerateOutcome::Cancelled;
  }

  // The names of the language chosen, with the window's date separator.
  DayEntryFormatter formatter(formatter_.Separator(), prepared ? prepared->Names() : formatter_.Names());
  const DayEvents* events = prepared ? prepared->Events() : nullptr;
  if (const std::optional<std::string> failure = WritePlannerFile(written, formatter, files_, path, events, pdf_)) {
    dialogs_.ShowError(*failure);
    return GenerateOutcome::Failed;
  }
  dialogs_.ShowMessage(CompletionMessage(path, prepared ? prepared->warnings : std::vector<std::string>{}));
  return GenerateOutcome::Written;
}

}  // namespace mwv
