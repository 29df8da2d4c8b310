// planner_output/: from the choices to the bytes of a file. RefusalOf
// (planner_refusal.h) checks the choices; WritePlannerFile (planner_file.h)
// walks the year (year_walk.h) into the format's writer (output_formats.h,
// writers/) and writes it safely (file_output.h). The window's Generate
// command runs those steps with its save dialog and messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day_entry.h"
#include "file_output.h"
#include "planner_choices.h"

namespace mwv {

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
  bool pathMustExist = true;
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
