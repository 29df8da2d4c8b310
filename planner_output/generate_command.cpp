#include "generate_command.h"

#include <algorithm>

#include "calendar.h"
#include "output_formats.h"
#include "utf8_text.h"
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

std::optional<Refusal> RefusalOf(const PlannerChoices& choices) {
  if (choices.dateLayout == DateLayout::Unselected) {
    return Refusal{RefusalReason::NoDateLayout, std::string(kNoCalendarStyle)};
  }
  if (choices.monthFormat == MonthFormat::Unselected) {
    return Refusal{RefusalReason::NoMonthFormat, std::string(kNoMonthStyle)};
  }
  const int startMonth = choices.startMonth;
  if (startMonth < 1 || startMonth > 12) {
    return Refusal{RefusalReason::StartMonthOutOfRange, "The start month " + std::to_string(startMonth) +
                                                            " is outside 1 to 12. Choose a month in that range."};
  }
  if (choices.year < kFirstYear || choices.year > kLastYear) {
    return Refusal{RefusalReason::YearOutOfRange, "The year " + std::to_string(choices.year) + " is outside " +
                                                      std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                                                      ". Choose a year in that range."};
  }
  if (LastYearOf(choices) > kLastYear) {
    return Refusal{RefusalReason::YearOutOfRange,
                   "A planner from " + std::string(MonthNames[static_cast<std::size_t>(startMonth)]) + " " +
                       std::to_string(choices.year) + " runs into " + std::to_string(LastYearOf(choices)) + ", past " +
                       std::to_string(kLastYear) + ". Choose an earlier year or start in January."};
  }
  const std::string root = RootText(choices);
  if (!IsPlainText(root)) {
    return Refusal{RefusalReason::TitleHasControlCharacter,
                   "The title holds a tab, a line break, another control character or bytes that are not UTF-8 "
                   "text. Remove them and try again."};
  }
  const OutputFormatFacts& format = FactsOf(choices.format);
  if (root.size() > format.maxRootTextBytes) {
    return Refusal{RefusalReason::TitleTooLong,
                   "The title is too long: with the year it makes " + std::to_string(root.size()) + " bytes, and " +
                       std::string(format.kindOfFile) + " holds at most " + std::to_string(format.maxRootTextBytes) +
                       ". Choose a shorter title."};
  }
  if (format.textProblem) {
    if (const std::optional<std::string_view> problem = format.textProblem(root)) {
      return Refusal{RefusalReason::TitleUnfitForFormat, "The title " + std::string(*problem) + ", so " +
                                                             std::string(format.kindOfFile) +
                                                             " cannot hold it as typed. Change the title."};
    }
  }
  return std::nullopt;
}

std::string ForceExtension(std::string_view path, OutputFormat format) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  std::string forced(hasExtension ? path.substr(0, dot) : path);
  forced += FactsOf(format).extension;
  return forced;
}

std::optional<std::string> WritePlannerFile(const PlannerChoices& choices, DayEntryFormatter& formatter,
                                            FileSystem& files, const std::string& path, const DayEvents* events) {
  CreatedFile created = files.Create(path);
  if (!created.file) return created.error;
  return WritePlanner(choices, formatter, *created.file, events);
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
