#include "qt_options_dialog.h"

#include <optional>

#include "planner_options_dialog.h"

std::optional<mwv::PlannerOptions> QtOptionsDialog::AskOptions(const mwv::OptionsRequest& request,
                                                               const mwv::OptionsCheck& check) {
  // The languages ICU has and the zones of the system do not change while the program runs.
  static const OptionsDialogLists lists = SystemOptionsLists();
  PlannerOptionsDialog dialog(request, check,
                              {colourDialog_, filePicker_, messages_, systemColours_.ButtonFace(), customColours_},
                              lists, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ReadOptions();
}
