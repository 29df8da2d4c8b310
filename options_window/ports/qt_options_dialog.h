#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "desktop_ports.h"
#include "generate_command.h"

// The "Planner options" dialog as the Generate command asks for it: a
// PlannerOptionsDialog made afresh and run modally each time, its lists read
// from the system once.
class QtOptionsDialog final : public mwv::OptionsDialog {
 public:
  QtOptionsDialog(ColourDialog& colourDialog, DatesFilePicker& filePicker, mwv::PlannerDialogs& messages,
                  SystemColours& systemColours)
      : colourDialog_(colourDialog), filePicker_(filePicker), messages_(messages), systemColours_(systemColours) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<mwv::PlannerOptions> AskOptions(const mwv::OptionsRequest& request,
                                                const mwv::OptionsCheck& check) override;

 private:
  ColourDialog& colourDialog_;
  DatesFilePicker& filePicker_;
  mwv::PlannerDialogs& messages_;
  SystemColours& systemColours_;
  std::vector<QColor> customColours_;
  QPointer<QWidget> parent_;
};
