#include "generate_command.h"

#include <algorithm>

#include "file_extension.h"
#include "output_formats.h"
#include "planner_file.h"
#include "planner_refusal.h"
#include "year_walk.h"

namespace mwv {

std::vector<FileType> WindowFileTypes() {
  std::vector<FileType> types;
  for (const OutputFormat format : kWindowFormats) {
    const OutputFormatFacts& facts = FactsOf(format);
    types.push_back({std::string(facts.dialogType), std::string(facts.dialogPattern)});
  }
  return types;
}

GenerateOutcome GenerateCommand::Run(const PlannerChoices& choices) {
  if (const std::optional<Refusal> refusal = RefusalOf(choices)) {
    if (refusal->IsCheck()) {
      dialogs_.ShowMessage(refusal->message);
    } else {
      dialogs_.ShowError(refusal->message);
    }
    return GenerateOutcome::Refused;
  }

  SaveDialogRequest request;
  request.fileName = RootText(choices);
  // 1-based, as the type list counts.
  const auto listed = std::find(kWindowFormats.begin(), kWindowFormats.end(), choices.format);
  request.selectedType = listed == kWindowFormats.end() ? 1 : static_cast<int>(listed - kWindowFormats.begin()) + 1;
  const std::optional<std::string> chosen = dialogs_.AskSaveFileName(request);
  if (!chosen) return GenerateOutcome::Cancelled;

  // The dialog asked about the name it returned, not about the forced one.
  const std::string path = ForceExtension(*chosen, choices.format);
  if (path != *chosen && files_.Exists(path) && !dialogs_.ConfirmReplace(path)) {
    return GenerateOutcome::Cancelled;
  }

  if (const std::optional<std::string> failure = WritePlannerFile(choices, formatter_, files_, path)) {
    dialogs_.ShowError(*failure);
    return GenerateOutcome::Failed;
  }
  dialogs_.ShowMessage(path + "\r\n" + std::string(kWrittenSuffix));
  return GenerateOutcome::Written;
}

}  // namespace mwv
