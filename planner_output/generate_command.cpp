#include "generate_command.h"

#include <algorithm>

#include "file_extension.h"
#include "output_formats.h"
#include "planner_file.h"
#include "planner_preparation.h"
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
    const std::string suffix = IsWindowFormat(format) ? std::string() : std::string(facts.extension.substr(1));
    types.push_back({std::string(facts.dialogType), std::string(facts.dialogPattern), suffix});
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

// Every problem of the options, one a line, so that OK names them all at
// once: the preparation stops at its first.
std::string EveryProblemMessage(const PlannerRequest& request, const SourceFiles& files, const PlannerProblem& first) {
  LeavingOutPreparer everything(files);
  std::vector<PlannerProblem> problems = everything.Prepare(request).problems;
  if (std::find(problems.begin(), problems.end(), first) == problems.end()) problems.insert(problems.begin(), first);
  std::string message;
  for (const PlannerProblem& problem : problems) {
    if (!message.empty()) message += "\r\n";
    message += OptionsProblemMessage(problem);
  }
  return message;
}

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

  if (!IsWindowFormat(FormatOfPickedType(chosen->type, choices.format))) {
    return RunOtherFormat(choices, std::move(request), *chosen);
  }
  return WriteWindowFormat(choices, *chosen);
}

GenerateOutcome GenerateCommand::WriteWindowFormat(const PlannerChoices& choices, const SaveDialogAnswer& chosen) {
  PlannerChoices written = choices;
  written.format = FormatOfPickedType(chosen.type, choices.format);
  // The dialog asked about the name it returned, not about the forced one.
  const std::string path = ForceExtension(chosen.path, written.format);
  if (path != chosen.path && files_.Exists(path) && !dialogs_.ConfirmReplace(path)) {
    return GenerateOutcome::Cancelled;
  }
  if (const std::optional<std::string> failure = WritePlannerFile(written, formatter_, files_, path, nullptr, pdf_)) {
    dialogs_.ShowError(*failure);
    return GenerateOutcome::Failed;
  }
  dialogs_.ShowMessage(CompletionMessage(path, {}));
  return GenerateOutcome::Written;
}

GenerateOutcome GenerateCommand::RunOtherFormat(const PlannerChoices& choices, SaveDialogRequest request,
                                                SaveDialogAnswer chosen) {
  // The options confirmed, for the format they were confirmed for.
  std::optional<OutputFormat> confirmedFor;
  std::optional<PreparedPlanner> prepared;
  for (;;) {
    const OutputFormat format = FormatOfPickedType(chosen.type, choices.format);
    // Picked when the dialog came back: written as the window's own types are.
    if (IsWindowFormat(format)) return WriteWindowFormat(choices, chosen);
    // The file written has the type's extension whatever was typed, and the
    // question, the only one, names it.
    const std::string path = ForceExtension(chosen.path, format);
    request.again = true;
    request.fileName = path;
    const auto askAgain = [this, &request, &chosen] {
      const std::optional<SaveDialogAnswer> answer = dialogs_.AskSaveFileName(request);
      if (answer) chosen = *answer;
      return answer.has_value();
    };
    if (files_.Exists(path) && !dialogs_.ConfirmReplace(path)) {
      if (!askAgain()) return GenerateOutcome::Cancelled;
      continue;
    }

    if (confirmedFor != format) {
      PlannerChoices written = choices;
      written.format = format;
      // A title the window's format holds may be one the picked format cannot,
      // and no option mends that.
      if (Refused(written)) return GenerateOutcome::Refused;
      const OptionsRequest asked{format, OptionsToShow(other_.memory, choices, paper_.PaperSize(), format), written,
                                 formatter_.Separator().DateSeparator()};
      const SourceFiles sourceFiles{other_.datesFiles,
                                    other_.holidayFolder.empty() ? HolidayFolder() : other_.holidayFolder};
      std::optional<PlannerOptions> checked;
      const OptionsCheck check = [&](const PlannerOptions& options) -> std::optional<std::string> {
        if (const std::optional<std::string> input = InputAtOutput(files_, path, options.sources.datesFiles)) {
          return "Dates files: " + *input + " is the file the planner is to be written to, " + path +
                 ", and would be replaced by it. Remove it from the dates files, or cancel and choose another name.";
        }
        PlannerPreparation preparation = PreparePlanner({choices, format, options}, sourceFiles);
        if (!preparation.planner)
          return EveryProblemMessage({choices, format, options}, sourceFiles, *preparation.problem);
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
      confirmedFor = format;
    } else if (const std::optional<std::string> input =
                   InputAtOutput(files_, path, other_.memory.confirmed->sources.datesFiles)) {
      // A name chosen again may be one of the dates files.
      dialogs_.ShowError("Dates files: " + *input + " is the file the planner is to be written to, " + path +
                         ", and would be replaced by it. Choose another name.");
      if (!askAgain()) return GenerateOutcome::Cancelled;
      continue;
    }

    // The names of the language chosen, with the window's date separator.
    DayEntryFormatter formatter(formatter_.Separator(), prepared->Names());
    if (const std::optional<std::string> failure =
            WritePlannerFile(prepared->choices, formatter, files_, path, prepared->Events(), pdf_)) {
      // Nothing was written: the user may choose another name, or cancel.
      dialogs_.ShowError(*failure);
      if (!askAgain()) return GenerateOutcome::Failed;
      continue;
    }
    dialogs_.ShowMessage(CompletionMessage(path, prepared->warnings));
    return GenerateOutcome::Written;
  }
}

}  // namespace mwv
