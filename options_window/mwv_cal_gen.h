// The window holds every choice in its controls and reads them into a fresh
// PlannerChoices whenever a handler needs them; the core (entry_text,
// planner_output) formats the entries, writes the file and speaks through ports.
#pragma once

#include <QWidget>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "day_entry.h"
#include "default_year.h"
#include "file_output.h"
#include "generate_command.h"
#include "paper_size.h"
#include "planner_choices.h"
#include "planner_options.h"
#include "desktop_ports.h"

class ChoiceList;
class ClickLabel;
class ClickMemo;
class CompactComboStyle;
class DialogKeys;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class TickBox;
class TopLineBevel;
class YearSpinEdit;

// What the window takes from the platform.
struct WindowPorts {
  mwv::TodaySource& today;
  mwv::DateSeparatorSource& separator;
  mwv::PlannerDialogs& dialogs;
  mwv::FileSystem& files;
  ColourDialog& colourDialog;
  Beeper& beeper;
  SystemColours& systemColours;
  WebBrowser& browser;
  mwv::PaperSizeSource& paper;              // a PDF's page
  mwv::OptionsDialog& optionsDialog;        // for the formats beyond the window's two
  const mwv::DatesFileReader& datesFiles;   // that the options name
  mwv::PdfRendererSource pdfRenderer = {};  // empty: no PDF pages in this build
  std::string holidayFolder = {};           // empty: HolidayFolder(), beside the program
};

// The options window "CalendarGen".
class TCalendarGen : public QWidget {
  Q_OBJECT

 public:
  explicit TCalendarGen(WindowPorts ports, QWidget* parent = nullptr);
  ~TCalendarGen() override;

  mwv::PlannerChoices ReadChoices() const;

  // Event handlers, named after the events they serve.
  void FormShow();
  void FormActivate();
  void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
  void edChange();
  void rdoMwvTextClick();
  void btnColourClick();
  void btnCancelClick();
  void btnGenerateClick();
  void edYearKeyUp(int key, Qt::KeyboardModifiers modifiers);
  void Image1Click();
  void MainDlgClick();
  void WebLinkClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // What the first paint does not show: the window icon, the information panel.
  void FinishAfterFirstPaint();
  void EnsureInformationPanel();
  void CreateInformationPanel();
  void CreateOptionsPanel();
  // Moves the focus out of a panel about to be hidden, to the window itself.
  void TakeFocusFrom(QWidget& panel);
  void BindEvents();
  // Runs a handler; an exception escaping it is shown in an error box and
  // the window stays usable.
  void Guarded(const std::function<void()>& handler);

  // The steps of edChange, in its order; the rebuilds read the choices shown
  // before them, which they leave in place.
  void RebuildWeekdayListAndCommaBox(const mwv::PlannerChoices& choices);
  void RebuildYearAndHeadingLists(const mwv::PlannerChoices& choices);
  void EnableColourButton(const mwv::PlannerChoices& choices);
  void PaintPreview(const mwv::PlannerChoices& choices);

  WindowPorts ports_;
  mwv::DayEntryFormatter formatter_;
  std::vector<QColor> customColours_;
  // The options dialog's last confirmed options, while the window is open.
  mwv::OptionsMemory optionsMemory_;
  bool activated_ = false;
  bool firstPaintDone_ = false;
  DialogKeys* dialogKeys_ = nullptr;
  CompactComboStyle* comboStyle_ = nullptr;

  QFrame* pnlBlurb = nullptr;
  ClickLabel* Panel1 = nullptr;
  ClickMemo* Memo4 = nullptr;
  ClickLabel* Label11 = nullptr;
  QFrame* pnlDialog = nullptr;
  ClickLabel* BackGround = nullptr;
  ChoiceList* cboTitle = nullptr;
  YearSpinEdit* edYear = nullptr;
  ChoiceList* cboCaption = nullptr;
  ChoiceList* cboDays = nullptr;
  TickBox* cbxComma = nullptr;
  ChoiceList* cboStyle = nullptr;
  ChoiceList* cboHilite = nullptr;
  QPushButton* btnColour = nullptr;
  ChoiceList* cboYear = nullptr;
  ChoiceList* cboMonth = nullptr;
  ChoiceList* cboDay = nullptr;
  QLabel* edSample = nullptr;
  QRadioButton* rdoMind = nullptr;
  QRadioButton* rdoText = nullptr;
  QPushButton* btnGenerate = nullptr;
  QPushButton* btnCancel = nullptr;
  TopLineBevel* Bevel1 = nullptr;
  TopLineBevel* Bevel2 = nullptr;
  QLabel* Image1 = nullptr;
};

// The maker's web site, shown on the information panel.
QString WebAddress();

