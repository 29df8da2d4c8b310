#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "default_year.h"
#include "desktop_ports.h"
#include "generate_command.h"
#include "pdf_preview.h"

// What the dialog reads beyond the desktop: today's date, the dates files
// and holidays its options name, and the PDF renderer of its page preview.
struct OptionsDialogSources {
  const mwv::TodaySource& today;
  const mwv::DatesFileReader& datesFiles;
  mwv::PdfRendererSource pdfRenderer;  // opened with the first PDF dialog; empty: no preview
  std::string holidayFolder;           // empty: HolidayFolder(), beside the program
};

// The "Planner options" dialog as the Generate command asks for it: a
// PlannerOptionsDialog made afresh and run modally each time, its lists read
// from the system once, its page preview's renderer and fonts kept for the run.
class QtOptionsDialog final : public mwv::OptionsDialog {
 public:
  QtOptionsDialog(ColourDialog& colourDialog, DatesFilePicker& filePicker, mwv::PlannerDialogs& messages,
                  SystemColours& systemColours, OptionsDialogSources sources);
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<mwv::PlannerOptions> AskOptions(const mwv::OptionsRequest& request,
                                                const mwv::OptionsCheck& check) override;

 private:
  ColourDialog& colourDialog_;
  DatesFilePicker& filePicker_;
  mwv::PlannerDialogs& messages_;
  SystemColours& systemColours_;
  const mwv::TodaySource& today_;
  std::string holidayFolder_;
  bool hasPreview_;
  mwv::PdfPagePreview preview_;
  std::vector<QColor> customColours_;
  QPointer<QWidget> parent_;
};
