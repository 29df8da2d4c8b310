// The "Planner options" dialog: what the command line offers beyond the
// window's own choices, for the format picked in the save dialog. Its fields
// hold the options while it is open and ReadOptions maps them; the core
// (OptionsCheck) reads and judges what they name before OK closes it.
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <vector>

#include "default_year.h"
#include "generate_command.h"
#include "holiday_data.h"
#include "pdf_preview.h"
#include "planner_options.h"

class ColourDialog;
class DatesFilePicker;
class OptionField;
class PagePreview;
class QScrollArea;

// What the dialog takes from the desktop and the program.
struct OptionsDialogPorts {
  ColourDialog& colourDialog;
  DatesFilePicker& filePicker;
  mwv::PlannerDialogs& messages;  // shows what the check finds
  QColor buttonFace;
  std::vector<QColor>& customColours;  // the colour dialog's, for the run
  // Draws a PDF's page preview; none: no preview.
  mwv::PdfPagePreview* preview = nullptr;
  mwv::CivilDate today{2004, 8, 6};  // its month is the one a preview can show
};

// What the dialog's lists offer, read from the system by the core.
struct OptionsDialogLists {
  std::vector<mwv::LanguageOffered> languages;  // none when the names module cannot be opened
  std::vector<std::string> zones;
  std::string systemZone;                        // empty when it cannot be told
  std::vector<mwv::HolidayIndexEntry> holidays;  // every code with its name; none when unreadable
  std::vector<mwv::CountryNames> countries;      // what the holidays' countries are called; from the names module
};

// The names of the countries the holiday codes name, from the names module.
std::vector<mwv::CountryNames> HolidayCountryNames(const std::vector<mwv::HolidayIndexEntry>& holidays);

// The lists as the system has them, the holiday codes from `holidayFolder`;
// the languages only when asked, which opens the names module.
OptionsDialogLists SystemOptionsLists(const std::string& holidayFolder, bool languages = true);

class PlannerOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  PlannerOptionsDialog(const mwv::OptionsRequest& request, mwv::OptionsCheck check, OptionsDialogPorts ports,
                       const OptionsDialogLists& lists, QWidget* parent = nullptr);

  // The options its fields hold; those of rows it does not show are left as
  // they were opened with.
  mwv::PlannerOptions ReadOptions() const;

  // OK: closes once the check passes the options; else shows why, and stays
  // open for the user to mend them.
  void accept() override;

  // Languages for the language list beyond those it was made with, and names
  // of the holidays' countries, found by them.
  void OfferLanguages(const std::vector<mwv::LanguageOffered>& languages);
  void OfferCountries(const std::vector<mwv::CountryNames>& countries);
  // Runs `task` once the dialog is first painted, so it does not hold up the
  // showing; after the page preview's first drawing.
  void AfterFirstPaint(std::function<void()> task) { afterFirstPaint_ = std::move(task); }

  // Draws the page preview again for the options the fields hold; a PDF's
  // dialog does so after every change (each field's changed()), and first
  // once it is on the screen.
  void RefreshPreview();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // After a field's change: each field follows the options, and the page is drawn again.
  void FieldsChanged();
  // Scrolls the options so the control is in sight, its middle at least.
  void ShowInOptions(const QWidget& control);

  mwv::OptionsRequest request_;
  mwv::OptionsCheck check_;
  mwv::PlannerDialogs& messages_;
  std::vector<OptionField*> fields_;
  QScrollArea* optionsScroll_ = nullptr;
  std::function<void()> afterFirstPaint_;
  bool painted_ = false;
  // Beside the options, for a PDF with a preview only.
  mwv::PdfPagePreview* preview_ = nullptr;
  mwv::CivilDate today_;
  PagePreview* pagePreview_ = nullptr;
};
