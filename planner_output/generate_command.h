// planner_output/: from the choices to the bytes of a file. The Generate
// command checks the choices and asks for a name; WritePlanner (year_walk.h)
// walks the year into the format's writer (output_formats.h), written safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day_entry.h"
#include "day_events.h"
#include "file_output.h"
#include "planner_choices.h"

namespace mwv {

inline constexpr std::string_view kNoCalendarStyle = "Set a calendar style first";
inline constexpr std::string_view kNoMonthStyle = "Set a month style first";
inline constexpr std::string_view kWrittenSuffix = "has been successfully written";

struct FileType {
  std::string name;     // "Tabbed outline"
  std::string pattern;  // "*.txt"
};

// The window's formats, as the save dialog's type list shows them.
std::vector<FileType> WindowFileTypes();

// Everything the save dialog is set up with before it is shown.
struct SaveDialogRequest {
  std::string title = "Save calendar as ...";
  std::vector<FileType> types = WindowFileTypes();
  int selectedType = 1;  // 1-based, as the type list counts
  std::string defaultExtension = "mwv";
  std::string fileName;  // no folder, no extension
  bool overwritePrompt = true;
  bool hideReadOnly = true;
  bool pathMustExist = true;
  bool shareAware = true;
  bool noReadOnlyReturn = true;
  bool enableSizing = true;
};

// The dialogs and messages the Generate command speaks through.
class PlannerDialogs {
 public:
  virtual ~PlannerDialogs() = default;
  // The full path chosen, or nothing when the user cancels.
  virtual std::optional<std::string> AskSaveFileName(const SaveDialogRequest& request) = 0;
  // Whether the user agrees to replace this existing file.
  virtual bool ConfirmReplace(const std::string& path) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

// Why choices cannot be written, in the order they are checked.
enum class RefusalReason {
  NoDateLayout,  // the two checks, shown as a plain message
  NoMonthFormat,
  StartMonthOutOfRange,  // the rest are errors
  YearOutOfRange,
  TitleHasControlCharacter,  // or is not well-formed UTF-8
  TitleTooLong,
  TitleUnfitForFormat,  // the chosen format cannot hold the text as typed
};

struct Refusal {
  RefusalReason reason;
  std::string message;
  // One of the two checks of the choices rather than a fault in a value.
  bool IsCheck() const { return reason == RefusalReason::NoDateLayout || reason == RefusalReason::NoMonthFormat; }
};

// Why these choices cannot be written, or nothing when they can.
std::optional<Refusal> RefusalOf(const PlannerChoices& choices);

// The path with the format's extension in place of its own, or appended when
// its last part has no dot.
std::string ForceExtension(std::string_view path, OutputFormat format);

// Writes the whole planner to `path` through a temporary file. Returns a
// message naming the file and what failed, or nothing on success.
std::optional<std::string> WritePlannerFile(const PlannerChoices& choices, DayEntryFormatter& formatter,
                                            FileSystem& files, const std::string& path,
                                            const DayEvents* events = nullptr);

enum class GenerateOutcome { Refused, Cancelled, Failed, Written };

// The Generate command: checks, save dialog, forced extension, file, message.
class GenerateCommand {
 public:
  GenerateCommand(PlannerDialogs& dialogs, FileSystem& files, DayEntryFormatter& formatter)
      : dialogs_(dialogs), files_(files), formatter_(formatter) {}

  GenerateOutcome Run(const PlannerChoices& choices);

 private:
  PlannerDialogs& dialogs_;
  FileSystem& files_;
  DayEntryFormatter& formatter_;
};

}  // namespace mwv
