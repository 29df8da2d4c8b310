#include "generate_command.h"

#include <algorithm>

#include "outline_writer.h"
#include "year_walk.h"

namespace mwv {
namespace {

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

std::string_view ExtensionOf(OutputFormat format) {
  return format == OutputFormat::MindweaveModel ? ".mwv" : ".txt";
}

}  // namespace

std::optional<Refusal> RefusalOf(const PlannerChoices& choices) {
  if (choices.cboStyle == -1) return Refusal{std::string(kNoCalendarStyle), true};
  if (choices.cboMonth == -1) return Refusal{std::string(kNoMonthStyle), true};
  if (choices.edYear < kFirstYear || choices.edYear > kLastYear) {
    return Refusal{"The year " + std::to_string(choices.edYear) + " is outside " +
                       std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                       ". Choose a year in that range.",
                   false};
  }
  const std::string root = RootText(choices);
  if (HasControlCharacter(root)) {
    return Refusal{"The title holds a tab, a line break or another control character. "
                   "Remove it and try again.",
                   false};
  }
  const std::size_t limit = MaxRootTextBytes(choices.format);
  if (root.size() > limit) {
    const char* format = choices.format == OutputFormat::MindweaveModel ? "a Mindweave model" : "a text outline";
    return Refusal{"The title is too long: with the year it makes " + std::to_string(root.size()) +
                       " bytes, and " + format + " holds at most " + std::to_string(limit) +
                       ". Choose a shorter title.",
                   false};
  }
  return std::nullopt;
}

std::string ForceExtension(std::string_view path, OutputFormat format) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  std::string forced(hasExtension ? path.substr(0, dot) : path);
  forced += ExtensionOf(format);
  return forced;
}

std::optional<std::string> WritePlannerFile(const PlannerChoices& choices, DayEntryFormatter& formatter,
                                            FileSystem& files, const std::string& path) {
  CreatedFile created = files.Create(path);
  if (!created.file) return created.error;
  const std::unique_ptr<OutlineWriter> writer = MakeOutlineWriter(choices, *created.file);
  WriteYear(choices, formatter, *writer);
  return created.file->Commit();
}

GenerateOutcome GenerateCommand::Run(const PlannerChoices& choices) {
  if (const std::optional<Refusal> refusal = RefusalOf(choices)) {
    if (refusal->isCheck) {
      dialogs_.ShowMessage(refusal->message);
    } else {
      dialogs_.ShowError(refusal->message);
    }
    return GenerateOutcome::Refused;
  }

  SaveDialogRequest request;
  request.fileName = RootText(choices);
  request.selectedType = choices.format == OutputFormat::MindweaveModel ? 2 : 1;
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
