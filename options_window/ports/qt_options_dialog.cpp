#include "qt_options_dialog.h"

#include <optional>

#include "language_names.h"
#include "planner_options_dialog.h"

std::optional<mwv::PlannerOptions> QtOptionsDialog::AskOptions(const mwv::OptionsRequest& request,
                                                               const mwv::OptionsCheck& check) {
  // The languages ICU has and the zones of the system do not change while
  // the program runs, so each is read once. The languages, which want the
  // names module and most of the time, come once the first dialog is on the
  // screen; keys typed meanwhile wait for them.
  static OptionsDialogLists lists = SystemOptionsLists(false);
  static bool languagesRead = false;
  PlannerOptionsDialog dialog(request, check,
                              {colourDialog_, filePicker_, messages_, systemColours_.ButtonFace(), customColours_},
                              lists, parent_);
  if (!languagesRead) {
    dialog.AfterFirstPaint([&dialog] {
      lists.languages = mwv::OfferedLanguages().languages;
      languagesRead = true;
      dialog.OfferLanguages(lists.languages);
    });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ReadOptions();
}
