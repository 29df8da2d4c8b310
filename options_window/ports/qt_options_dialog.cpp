#include "qt_options_dialog.h"

#include <optional>

#include "holidays.h"
#include "language_names.h"
#include "planner_options_dialog.h"

namespace {

std::string FolderOr(const std::string& holidayFolder) {
  return holidayFolder.empty() ? mwv::HolidayFolder() : holidayFolder;
}

}  // namespace

QtOptionsDialog::QtOptionsDialog(ColourDialog& colourDialog, DatesFilePicker& filePicker, mwv::PlannerDialogs& messages,
                                 SystemColours& systemColours, OptionsDialogSources sources)
    : colourDialog_(colourDialog),
      filePicker_(filePicker),
      messages_(messages),
      systemColours_(systemColours),
      today_(sources.today),
      holidayFolder_(FolderOr(sources.holidayFolder)),
      hasPreview_(static_cast<bool>(sources.pdfRenderer)),
      preview_(std::move(sources.pdfRenderer), {sources.datesFiles, holidayFolder_}) {}

std::optional<mwv::PlannerOptions> QtOptionsDialog::AskOptions(const mwv::OptionsRequest& request,
                                                               const mwv::OptionsCheck& check) {
  // The languages ICU has, the zones and the holiday codes do not change
  // while the program runs, so each is read once. The languages, which want
  // the names module and most of the time, come once the first dialog is on
  // the screen; keys typed meanwhile wait for them.
  static OptionsDialogLists lists = SystemOptionsLists(holidayFolder_, false);
  static bool languagesRead = false;
  PlannerOptionsDialog dialog(request, check,
                              {colourDialog_, filePicker_, messages_, systemColours_.ButtonFace(), customColours_,
                               hasPreview_ ? &preview_ : nullptr, today_.Today()},
                              lists, parent_);
  if (!languagesRead) {
    dialog.AfterFirstPaint([&dialog] {
      lists.languages = mwv::OfferedLanguages().languages;
      lists.countries = HolidayCountryNames(lists.holidays);
      languagesRead = true;
      dialog.OfferLanguages(lists.languages);
      dialog.OfferCountries(lists.countries);
    });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ReadOptions();
}
