// planner_output/: from the choices to the bytes of a file. RefusalOf
// (planner_refusal.h) checks the choices; WritePlannerFile (planner_file.h)
// walks the year (year_walk.h) into the format's writer (output_formats.h,
// writers/) and writes it safely (file_output.h). The window's Generate
// command runs those steps with its save dialog and messages, and for the
// formats beyond the window's two with the options dialog and the sources
// it names, prepared once (planner_options.h, planner_preparation.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dates_loader.h"
#include "day_entry.h"
#include "file_output.h"
#include "paper_size.h"
#include "planner_choices.h"
#include "planner_options.h"
#include "writer_context.h"

namespace mwv {

inline constexpr std::string_view kWrittenSuffix = "has been successfully written";

struct FileType {
  std::string name;     // "Tabbed outline"
  std::string pattern;  // "*.txt"
  // The extension, without its dot, that a file of this type always has:
  // while the type is picked it is the dialog's default suffix, and the
  // dialog asks nothing about replacing a file, since the Generate command
  // asks about the file it will write. Empty for the window's own two types,
  // whose save dialog behaves as it always has.
  std::string suffix;
};

// The save dialog's type list, one format per type: the window's two first,
// decided by its output format buttons, then every other format of the
// format table in the table's order.
std::vector<OutputFormat> SaveDialogFormats();
std::vector<FileType> WindowFileTypes();

// The format a file is written in when the user picks `type` (1-based) in the
// save dialog: the window's output format for its own two types (and for a
// type outside the list), the type's format for every other.
OutputFormat FormatOfPickedType(int type, OutputFormat windowFormat);

// Whether the window's own controls hold every choice of the format.
bool IsWindowFormat(OutputFormat format);

// Everything the save dialog is set up with before it is shown.
struct SaveDialogRequest {
  std::string title = "Save calendar as ...";
  std::vector<FileType> types = WindowFileTypes();
  int selectedType = 1;  // 1-based, as the type list counts
  std::string defaultExtension = "mwv";
  std::string fileName;  // no folder, no extension; shown again: the full path chosen before
  // Shown again after a write that failed or a replace declined, the name kept.
  bool again = false;
  bool overwritePrompt = true;
  bool pathMustExist = true;
  bool noReadOnlyReturn = true;
  bool enableSizing = true;
};

// What the user chose in the save dialog.
struct SaveDialogAnswer {
  std::string path;  // the full path
  int type = 1;      // the type selected when the dialog closed, 1-based
};

// The dialogs and messages the Generate command speaks through.
class PlannerDialogs {
 public:
  virtual ~PlannerDialogs() = default;
  // What was chosen, or nothing when the user cancels.
  virtual std::optional<SaveDialogAnswer> AskSaveFileName(const SaveDialogRequest& request) = 0;
  // Whether the user agrees to replace this existing file.
  virtual bool ConfirmReplace(const std::string& path) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

// What the "Planner options" dialog opens with.
struct OptionsRequest {
  OutputFormat format;        // which options it holds
  PlannerOptions options;     // their values
  PlannerChoices window;      // the window's choices, in that format
  std::string dateSeparator;  // the window's, for the entries a page preview shows
};

// Looks at options confirmed with OK: nothing when the planner can be
// written with them, else the message to show while the dialog stays open.
using OptionsCheck = std::function<std::optional<std::string>(const PlannerOptions& options)>;

// The "Planner options" dialog.
class OptionsDialog {
 public:
  virtual ~OptionsDialog() = default;
  // The options confirmed with OK and passed by `check`, or nothing when the
  // user cancels.
  virtual std::optional<PlannerOptions> AskOptions(const OptionsRequest& request, const OptionsCheck& check) = 0;
};

// What the Generate command needs for the formats beyond the window's two.
struct OtherFormats {
  OptionsDialog& dialog;
  const DatesFileReader& datesFiles;
  OptionsMemory& memory;      // kept by the window while it is open
  std::string holidayFolder;  // empty: HolidayFolder(), beside the program
};

enum class GenerateOutcome { Refused, Cancelled, Failed, Written };

// Warnings beyond this many are counted, not listed, in the completion message.
inline constexpr std::size_t kWarningsListed = 10;

// The Generate command: checks, save dialog, options of a format beyond the
// window's, forced extension, file, message.
class GenerateCommand {
 public:
  GenerateCommand(PlannerDialogs& dialogs, FileSystem& files, DayEntryFormatter& formatter,
                  const PaperSizeSource& paper, OtherFormats other, PdfRendering pdf = {})
      : dialogs_(dialogs), files_(files), formatter_(formatter), paper_(paper), other_(other), pdf_(std::move(pdf)) {}

  GenerateOutcome Run(const PlannerChoices& choices);

 private:
  // A format beyond the window's two: the options dialog once per format
  // picked, the question about the file it writes, and the save dialog again
  // with the name kept after a replace declined or a write that failed.
  GenerateOutcome RunOtherFormat(const PlannerChoices& choices, SaveDialogRequest request, SaveDialogAnswer chosen);
  // The window's own two types, as they always were written.
  GenerateOutcome WriteWindowFormat(const PlannerChoices& choices, const SaveDialogAnswer& chosen);
  // Shows why the choices cannot be written, if they cannot.
  bool Refused(const PlannerChoices& choices);

  PlannerDialogs& dialogs_;
  FileSystem& files_;
  DayEntryFormatter& formatter_;
  const PaperSizeSource& paper_;
  OtherFormats other_;
  PdfRendering pdf_;
};

}  // namespace mwv
