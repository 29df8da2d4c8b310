// The "Planner options" dialog: what the command line offers beyond the
// window's own choices, for the format picked in the save dialog. Its fields
// hold the options while it is open and ReadOptions maps them; the core
// (OptionsCheck) reads and judges what they name before OK closes it.
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <vector>

#include "generate_command.h"
#include "planner_options.h"

class ColourDialog;
class DatesFilePicker;
class OptionField;
class QBoxLayout;

// What the dialog takes from the desktop.
struct OptionsDialogPorts {
  ColourDialog& colourDialog;
  DatesFilePicker& filePicker;
  mwv::PlannerDialogs& messages;  // shows what the check finds
  QColor buttonFace;
  std::vector<QColor>& customColours;  // the colour dialog's, for the run
};

// What the dialog's lists offer, read from the system by the core.
struct OptionsDialogLists {
  std::vector<mwv::LanguageOffered> languages;  // none when the names module cannot be opened
  std::vector<std::string> zones;
  std::string systemZone;  // empty when it cannot be told
};

// The lists as the system has them; the languages only when asked, which
// opens the names module.
OptionsDialogLists SystemOptionsLists(bool languages = true);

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

  // Languages for the language list beyond those it was made with.
  void OfferLanguages(const std::vector<mwv::LanguageOffered>& languages);
  // Runs `task` once the dialog is first painted, so it does not hold up the showing.
  void AfterFirstPaint(std::function<void()> task) { afterFirstPaint_ = std::move(task); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mwv::OptionsRequest request_;
  mwv::OptionsCheck check_;
  mwv::PlannerDialogs& messages_;
  std::vector<OptionField*> fields_;
  std::function<void()> afterFirstPaint_;
  // Beside the options, for a PDF only: the place of the page preview, which
  // follows every field's changed().
  QBoxLayout* previewColumn_ = nullptr;
};
