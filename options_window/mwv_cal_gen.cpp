#include "mwv_cal_gen.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "dependent_lists.h"
#include "output_formats.h"
#include "widgets/choice_list.h"
#include "widgets/click_label.h"
#include "widgets/click_memo.h"
#include "widgets/compact_combo_style.h"
#include "widgets/dialog_keys.h"
#include "widgets/rgb_colour.h"
#include "widgets/tick_box.h"
#include "widgets/top_line_bevel.h"
#include "widgets/window_fonts.h"
#include "widgets/year_spin_edit.h"

namespace {

// What the controls show from the window's making until it is first shown,
// when the dependent lists are rebuilt: the texts they were drawn with.
constexpr int kDrawnYear = 2004;         // the year box and the year list
constexpr int kDrawnHeadingYear = 2005;  // the headings
constexpr std::string_view kDrawnWeekday = "Saturday";
constexpr std::string_view kDrawnSeparator = "-";

const QColor kWhite(255, 255, 255);
const QColor kAquaColour(0, 255, 255);
const QColor kBlack(0, 0, 0);

// A list's position and its choice are the same number: item N is
// enumerator N, and -1 is Unselected.
template <typename Choice>
Choice ChoiceAt(int position) {
  return static_cast<Choice>(position);
}
template <typename Choice>
int PositionOf(Choice choice) {
  return static_cast<int>(choice);
}
int PositionOf(mwv::HeadingForm form) { return form.number; }

QStringList ToQStrings(const std::vector<std::string>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

void SetBackground(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette colours = widget.palette();
  colours.setColor(role, colour);
  widget.setPalette(colours);
}

// Drawn on the button face, as check boxes and radio buttons are over the picture.
void FillWithButtonFace(QWidget& widget, const QColor& buttonFace) {
  widget.setAutoFillBackground(true);
  SetBackground(widget, QPalette::Window, buttonFace);
}

// How a control is made: its widget class, and what every control of that
// kind shares.
enum class Kind {
  Panel,         // a frame the controls lie on
  ClickPanel,    // a framed panel that answers clicks
  Picture,       // a picture, set once made
  ClickPicture,  // a picture that answers clicks
  Text,          // a line of text
  ClickText,     // text that answers clicks
  Caption,       // centred and black; its underlined letter moves the focus to its buddy
  EditableList,  // a drop-down list the user may type into
  FixedList,     // a drop-down list the user only picks from
  YearBox,
  TickBox,
  RadioButton,
  Button,
  Preview,  // the entry preview, which Tab passes by
  Line,
  Memo,
};

// A font as the window asks for it (widgets/window_fonts.h).
struct Face {
  FontFace face;
  int pixels;
  bool bold = false;
  bool underline = false;
  friend constexpr bool operator==(const Face&, const Face&) = default;
};
// The window's own font: a control whose row names it inherits it.
constexpr Face kWindowFace{FontFace::MsSansSerif, 11};
constexpr Face kBoldFace{FontFace::MsSansSerif, 11, true};
constexpr Face kCaptionFace{FontFace::TrebuchetMs, 16, true};
constexpr Face kLargeFace{FontFace::MsSansSerif, 13};
constexpr Face kLargeBoldFace{FontFace::MsSansSerif, 13, true};
constexpr Face kLinkFace{FontFace::MsSansSerif, 13, true, true};

constexpr int kNoTab = -1;

struct ControlRow {
  const char* name;
  Kind kind;
  const char* parent;
  QRect place;  // in the parent, in pixels at 96 dpi
  int tab;      // its number in the tab order; Tab skips a control that takes no focus
  Face face;
  const char* hint = "";
  const char* caption = "";  // "&" before the underlined letter
  const char* buddy = "";    // the control a caption's letter gives the focus to
};

// Every control of both panels, in the order made: each lies over those made
// before it on the same parent. The pictures, items and colours are set once
// a panel's controls are made.
// clang-format off
constexpr ControlRow kControls[] = {
    // name         kind                parent         place                tab     font
    //  then: hint, caption, buddy
    {"pnlDialog",   Kind::Panel,        "CalendarGen", {0, 0, 386, 187},    kNoTab, kWindowFace},
    {"BackGround",  Kind::ClickPicture, "pnlDialog",   {1, 1, 384, 185},    kNoTab, kWindowFace,
     "Click here to find out more about Mindweave"},
    {"cboTitle",    Kind::EditableList, "pnlDialog",   {53, 4, 112, 21},    0,      kBoldFace,
     "Choose a title (top entry) and name for the diary"},
    {"edYear",      Kind::YearBox,      "pnlDialog",   {167, 4, 57, 22},    1,      kBoldFace,
     "The year"},
    {"cboCaption",  Kind::FixedList,    "pnlDialog",   {301, 4, 83, 21},    2,      kWindowFace,
     "The month heading format"},
    {"cboDays",     Kind::FixedList,    "pnlDialog",   {54, 30, 170, 21},   3,      kWindowFace,
     "Day and Date positions"},
    {"cbxComma",    Kind::TickBox,      "pnlDialog",   {228, 33, 153, 17},  4,      kWindowFace,
     "Use a comma to separate the dayname from the date", "&Comma separates day"},
    {"cboStyle",    Kind::FixedList,    "pnlDialog",   {53, 56, 172, 21},   5,      kWindowFace,
     "Date layout [optional bits]"},
    {"cboHilite",   Kind::FixedList,    "pnlDialog",   {101, 80, 82, 21},   6,      kWindowFace,
     "Start-of-week day"},
    {"btnColour",   Kind::Button,       "pnlDialog",   {191, 81, 35, 20},   7,      kWindowFace,
     "Background highlight for start-of-week"},
    {"cboYear",     Kind::FixedList,    "pnlDialog",   {228, 79, 53, 21},   8,      kWindowFace,
     "Year format within Date"},
    {"cboMonth",    Kind::FixedList,    "pnlDialog",   {282, 79, 52, 21},   9,      kWindowFace,
     "Month format within Date"},
    {"cboDay",      Kind::FixedList,    "pnlDialog",   {335, 79, 49, 21},   10,     kWindowFace,
     "Day format within Date"},
    {"edSample",    Kind::Preview,      "pnlDialog",   {56, 108, 281, 23},  11,     kLargeFace,
     "Entry preview"},
    {"rdoMind",     Kind::RadioButton,  "pnlDialog",   {80, 134, 113, 17},  12,     kWindowFace,
     "Write the diary as a Mindweave model", "&Mindweave model"},
    {"rdoText",     Kind::RadioButton,  "pnlDialog",   {192, 134, 120, 17}, 13,     kWindowFace,
     "Write the diary as a tabbed text outline", "Tabbed Te&xt Outline"},
    {"btnGenerate", Kind::Button,       "pnlDialog",   {80, 155, 82, 25},   14,     kWindowFace,
     "Create the .mwv or .txt file", "&Generate"},
    {"btnCancel",   Kind::Button,       "pnlDialog",   {230, 155, 82, 25},  15,     kWindowFace,
     "Click here to stop, cease, desist and get the heck out of here!", "C&lose"},
    {"Bevel1",      Kind::Line,         "pnlDialog",   {0, 28, 394, 5},     kNoTab, kWindowFace},
    {"Bevel2",      Kind::Line,         "pnlDialog",   {-1, 103, 394, 5},   kNoTab, kWindowFace},
    // Sized to its picture once that is set.
    {"Image1",      Kind::Picture,      "pnlDialog",   {182, 83, 8, 15},    kNoTab, kWindowFace},
    {"Label2",      Kind::Caption,      "pnlDialog",   {7, 4, 34, 22},      kNoTab, kCaptionFace,
     "", "&Title", "cboTitle"},
    {"Label3",      Kind::Caption,      "pnlDialog",   {230, 4, 68, 22},    kNoTab, kCaptionFace,
     "", "&Headings", "cboCaption"},
    {"Label5",      Kind::Caption,      "pnlDialog",   {7, 30, 27, 22},     kNoTab, kCaptionFace,
     "", "&Day", "cboDays"},
    {"Label1",      Kind::Caption,      "pnlDialog",   {7, 56, 43, 22},     kNoTab, kCaptionFace,
     "", "&Order", "cboStyle"},
    {"Label6",      Kind::Caption,      "pnlDialog",   {228, 58, 35, 22},   kNoTab, kCaptionFace,
     "", "&Year", "cboYear"},
    {"Label4",      Kind::Caption,      "pnlDialog",   {281, 58, 46, 22},   kNoTab, kCaptionFace,
     "", "&Month", "cboMonth"},
    {"Label13",     Kind::Caption,      "pnlDialog",   {335, 58, 27, 22},   kNoTab, kCaptionFace,
     "", "Da&y", "cboDay"},
    {"Label10",     Kind::Caption,      "pnlDialog",   {7, 80, 88, 22},     kNoTab, kCaptionFace,
     "", "&Colour days", "cboHilite"},
    // Widened to its text once made.
    {"Label14",     Kind::Text,         "pnlDialog",   {241, 51, 116, 13},  kNoTab, kWindowFace,
     "", "Format for date elements"},

    // The information panel, made after the first paint and put beneath the options panel.
    {"pnlBlurb",    Kind::Panel,        "CalendarGen", {0, 0, 386, 187},    kNoTab, kWindowFace},
    {"Panel1",      Kind::ClickPanel,   "pnlBlurb",    {0, 0, 386, 187},    kNoTab, kWindowFace,
     "Click here to return to the diary generator"},
    {"Label9",      Kind::ClickText,    "Panel1",      {1, 1, 384, 16},     kNoTab, kLargeBoldFace,
     "", "Get more done, more quickly,"},
    {"Label8",      Kind::ClickText,    "Panel1",      {1, 17, 384, 16},    kNoTab, kLargeBoldFace,
     "", "with less effort and better results."},
    {"Memo4",       Kind::Memo,         "Panel1",      {1, 33, 9, 153},     kNoTab, kWindowFace},
    // Beneath Label12, which is drawn over it where the two overlap.
    {"Image3",      Kind::ClickPicture, "Panel1",      {321, 127, 64, 64},  kNoTab, kWindowFace},
    {"Label7",      Kind::ClickText,    "Panel1",      {24, 36, 356, 69},   kNoTab, kLargeFace,
     "", "Mindweave is a terrific way to capture and organise your thoughts, plus information from web pages "
     "and other documents. You can even publish the results as a web page - great for sharing with others."},
    {"Label12",     Kind::ClickText,    "Panel1",      {24, 113, 355, 37},  kNoTab, kLargeFace,
     "", "Please accept this diary generator with our compliments. Why not visit us and pick up your free trial "
     "of Mindweave?"},
    // Sized to its text once made.
    {"Label11",     Kind::ClickText,    "Panel1",      {97, 155, 0, 0},     kNoTab, kLinkFace,
     "Click here to find out even more about mindweave", MWV_WEB_ADDRESS},
};
// clang-format on

QFont FontOf(const Face& face) {
  QFont font = WindowFont(face.face, face.pixels, face.bold);
  font.setUnderline(face.underline);
  return font;
}

// The widget of a row's kind, with its caption.
QWidget* MakeControl(const ControlRow& row, QWidget* parent, Beeper& beeper) {
  const QString caption = QString::fromUtf8(row.caption);
  switch (row.kind) {
    case Kind::Panel:
      return new QFrame(parent);
    case Kind::ClickPanel:
    case Kind::ClickPicture:
      return new ClickLabel(parent);
    case Kind::Picture:
      return new QLabel(parent);
    case Kind::Text:
      return new QLabel(caption, parent);
    case Kind::ClickText: {
      auto* text = new ClickLabel(parent);
      text->setText(caption);
      return text;
    }
    case Kind::Caption: {
      auto* label = new QLabel(caption, parent);
      label->setAlignment(Qt::AlignCenter);
      SetBackground(*label, QPalette::WindowText, kBlack);
      return label;
    }
    case Kind::EditableList: {
      auto* list = new ChoiceList(parent);
      list->setEditable(true);
      list->setInsertPolicy(QComboBox::NoInsert);
      return list;
    }
    case Kind::FixedList:
      return new ChoiceList(parent);
    case Kind::YearBox:
      return new YearSpinEdit(mwv::kFirstYear, mwv::kLastYear, beeper, parent);
    case Kind::TickBox:
      return new TickBox(caption, parent);
    case Kind::RadioButton:
      return new QRadioButton(caption, parent);
    case Kind::Button:
      return new QPushButton(caption, parent);
    case Kind::Preview: {
      auto* preview = new QLabel(parent);
      preview->setFocusPolicy(Qt::NoFocus);
      return preview;
    }
    case Kind::Line:
      return new TopLineBevel(parent);
    case Kind::Memo:
      return new ClickMemo(parent);
  }
  qFatal("a control of no known kind: %s", row.name);
}

// Makes one panel's controls: the panel's own row, then every row on a
// control already made.
void MakeControls(QWidget& window, std::string_view panel, Beeper& beeper) {
  std::vector<std::pair<std::string_view, QWidget*>> made;
  const auto madeControl = [&made](std::string_view name) -> QWidget* {
    const auto found =
        std::find_if(made.begin(), made.end(), [name](const auto& control) { return control.first == name; });
    return found == made.end() ? nullptr : found->second;
  };
  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const ControlRow& row : kControls) {
    QWidget* const parent = row.name == panel ? &window : madeControl(row.parent);
    if (parent == nullptr) continue;  // on the other panel
    QWidget* const control = MakeControl(row, parent, beeper);
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(row.place);
    if (row.face != kWindowFace) control->setFont(FontOf(row.face));
    if (*row.hint != '\0') control->setToolTip(QString::fromUtf8(row.hint));
    if (*row.buddy != '\0') {
      QWidget* const buddy = madeControl(row.buddy);
      if (buddy == nullptr) qFatal("%s names %s, which is not made before it", row.name, row.buddy);
      static_cast<QLabel*>(control)->setBuddy(buddy);
    }
    if (row.tab != kNoTab && (control->focusPolicy() & Qt::TabFocus) != 0) tabOrder.emplace_back(row.tab, control);
    made.emplace_back(row.name, control);
  }
  std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

// A control made from the table, as the class its kind makes.
template <typename Widget>
Widget* Control(const QWidget& window, const char* name) {
  auto* const control = window.findChild<Widget*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("the window has no control %s of that class", name);
  return control;
}

}  // namespace

QString WebAddress() { return QStringLiteral(MWV_WEB_ADDRESS); }

TCalendarGen::TCalendarGen(WindowPorts ports, QWidget* parent)
    : QWidget(parent), ports_(ports), formatter_(ports.separator) {
  Q_INIT_RESOURCE(artwork);
  setObjectName(QStringLiteral("CalendarGen"));
  setWindowTitle(QStringLiteral("Mindweave year planner"));
  setFixedSize(386, 187);
  setFont(WindowFont(FontFace::MsSansSerif, 11));
  SetBackground(*this, QPalette::Window, ports_.systemColours.ButtonFace());
  // The icon and the hidden information panel come after the first paint
  // (paintEvent); the panel sooner when asked for.
  CreateOptionsPanel();
  BindEvents();
}

TCalendarGen::~TCalendarGen() {
  // Taking the widgets down hides them and moves the focus (the year box may
  // clamp on leaving); none of that may reach the handlers of a window that
  // is half destroyed.
  delete dialogKeys_;
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TCalendarGen::FinishAfterFirstPaint() {
  EnsureInformationPanel();
  // Not drawn in the window: the window manager reads it whenever it is set.
  QIcon icon;
  for (const char* file : {":/artwork/icon16.png", ":/artwork/icon32.png", ":/artwork/icon256.png"}) {
    icon.addFile(QString::fromLatin1(file));
  }
  setWindowIcon(icon);
}

void TCalendarGen::EnsureInformationPanel() {
  if (pnlBlurb != nullptr) return;
  CreateInformationPanel();
  // Beneath the options panel, as if made before it.
  pnlBlurb->lower();
}

void TCalendarGen::CreateInformationPanel() {
  MakeControls(*this, "pnlBlurb", ports_.beeper);
  const QColor paleCyan(0xCE, 0xFF, 0xFF);
  const QColor textColour = palette().color(QPalette::WindowText);

  pnlBlurb = Control<QFrame>(*this, "pnlBlurb");
  pnlBlurb->setFrameStyle(QFrame::NoFrame);
  pnlBlurb->setAutoFillBackground(true);
  SetBackground(*pnlBlurb, QPalette::Window, QColor(0x80, 0xFF, 0xFF));

  Panel1 = Control<ClickLabel>(*this, "Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setAutoFillBackground(true);
  SetBackground(*Panel1, QPalette::Window, paleCyan);

  auto* const label9 = Control<ClickLabel>(*this, "Label9");
  auto* const label8 = Control<ClickLabel>(*this, "Label8");
  auto* const label7 = Control<ClickLabel>(*this, "Label7");
  auto* const label12 = Control<ClickLabel>(*this, "Label12");
  Label11 = Control<ClickLabel>(*this, "Label11");
  for (ClickLabel* text : {label9, label8, label7, label12, Label11}) {
    SetBackground(*text, QPalette::WindowText, textColour);
  }
  for (ClickLabel* heading : {label9, label8}) heading->setAlignment(Qt::AlignCenter);
  for (ClickLabel* body : {label7, label12}) {
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  Memo4 = Control<ClickMemo>(*this, "Memo4");
  Memo4->setFrameStyle(QFrame::NoFrame);
  SetBackground(*Memo4, QPalette::Base, paleCyan);
  Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* const image3 = Control<ClickLabel>(*this, "Image3");
  image3->setPixmap(QPixmap(QStringLiteral(":/artwork/corner.jpg")));
  image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Label11->adjustSize();
  SetBackground(*Label11, QPalette::WindowText, QColor(0, 0, 255));
  Label11->setCursor(Qt::PointingHandCursor);

  const auto back = [this] { Guarded([this] { MainDlgClick(); }); };
  for (ClickLabel* control : {label9, label8, image3, label7, label12, Panel1}) {
    connect(control, &ClickLabel::clicked, this, back);
    connect(control, &ClickLabel::doubleClicked, this, back);
  }
  connect(Memo4, &ClickMemo::clicked, this, back);
  connect(Memo4, &ClickMemo::doubleClicked, this, back);
  const auto open = [this] { Guarded([this] { WebLinkClick(); }); };
  connect(Label11, &ClickLabel::clicked, this, open);
  connect(Label11, &ClickLabel::doubleClicked, this, open);

  // Hidden until asked for, so Tab cannot lose the focus in it while it lies
  // beneath the options panel.
  pnlBlurb->setVisible(false);
}

void TCalendarGen::CreateOptionsPanel() {
  MakeControls(*this, "pnlDialog", ports_.beeper);
  const QColor buttonFace = ports_.systemColours.ButtonFace();

  pnlDialog = Control<QFrame>(*this, "pnlDialog");
  pnlDialog->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlDialog->setLineWidth(1);

  BackGround = Control<ClickLabel>(*this, "BackGround");
  BackGround->setPixmap(QPixmap(QStringLiteral(":/artwork/background.jpg")));
  BackGround->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cboTitle = Control<ChoiceList>(*this, "cboTitle");
  cboTitle->AddItems(
      {QStringLiteral("< >"), QStringLiteral("Diary"), QStringLiteral("Calendar"), QStringLiteral("Year planner")});
  cboTitle->setEditText(QStringLiteral("Diary"));

  edYear = Control<YearSpinEdit>(*this, "edYear");
  edYear->SetValue(kDrawnYear);

  cboCaption = Control<ChoiceList>(*this, "cboCaption");
  cboCaption->AddItems(ToQStrings(HeadingItems(kDrawnHeadingYear, mwv::YearFormat::FourDigit)));

  cboDays = Control<ChoiceList>(*this, "cboDays");
  cboDays->AddItems(ToQStrings(WeekdayPlacementItems(kDrawnWeekday, false, "..[date]..")));

  cbxComma = Control<TickBox>(*this, "cbxComma");
  cbxComma->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
  FillWithButtonFace(*cbxComma, buttonFace);

  cboStyle = Control<ChoiceList>(*this, "cboStyle");
  cboStyle->AddItems(ToQStrings(DateLayoutItems(kDrawnSeparator)));

  cboHilite = Control<ChoiceList>(*this, "cboHilite");
  cboHilite->AddItems({"< >", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Sat+Sun"});

  btnColour = Control<QPushButton>(*this, "btnColour");
  btnColour->setIcon(QIcon(QStringLiteral(":/artwork/colour_button.bmp")));
  btnColour->setIconSize(QSize(24, 16));

  cboYear = Control<ChoiceList>(*this, "cboYear");
  cboYear->AddItems(ToQStrings(YearFormatItems(kDrawnYear)));

  cboMonth = Control<ChoiceList>(*this, "cboMonth");
  cboMonth->AddItems({"< >", "8", "08", "Aug", "August"});

  cboDay = Control<ChoiceList>(*this, "cboDay");
  cboDay->AddItems({"< >", "6", "06"});

  edSample = Control<QLabel>(*this, "edSample");
  edSample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  edSample->setLineWidth(2);
  edSample->setAlignment(Qt::AlignCenter);
  edSample->setAutoFillBackground(true);
  SetBackground(*edSample, QPalette::WindowText, kBlack);
  SetBackground(*edSample, QPalette::Window, kWhite);

  rdoMind = Control<QRadioButton>(*this, "rdoMind");
  rdoMind->setChecked(true);
  FillWithButtonFace(*rdoMind, buttonFace);

  rdoText = Control<QRadioButton>(*this, "rdoText");
  FillWithButtonFace(*rdoText, buttonFace);

  btnGenerate = Control<QPushButton>(*this, "btnGenerate");
  btnGenerate->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

  btnCancel = Control<QPushButton>(*this, "btnCancel");
  btnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

  Bevel1 = Control<TopLineBevel>(*this, "Bevel1");
  Bevel2 = Control<TopLineBevel>(*this, "Bevel2");

  Image1 = Control<QLabel>(*this, "Image1");
  const QPixmap triangle(QStringLiteral(":/artwork/triangle.gif"));
  Image1->setPixmap(triangle);
  if (!triangle.isNull()) Image1->resize(triangle.size());

  // Sized to its text, as the toolkit's labels are: the fallback font is a
  // little wider than the one the box was measured for.
  auto* const label14 = Control<QLabel>(*this, "Label14");
  label14->resize(std::max(label14->width(), label14->sizeHint().width()), label14->height());

  comboStyle_ = new CompactComboStyle;
  comboStyle_->setParent(this);
  for (ChoiceList* list : findChildren<ChoiceList*>()) list->setStyle(comboStyle_);
}

void TCalendarGen::BindEvents() {
  const auto refresh = [this] { Guarded([this] { edChange(); }); };
  for (ChoiceList* list : {cboYear, cboStyle, cboMonth, cboDay, cboDays, cboCaption, cboHilite}) {
    connect(list, &ChoiceList::changed, this, refresh);
  }
  connect(edYear, &YearSpinEdit::changed, this, refresh);
  connect(cbxComma, &TickBox::clickEvent, this, refresh);
  connect(edYear, &YearSpinEdit::keyUp, this,
          [this](int key, Qt::KeyboardModifiers modifiers) { Guarded([&] { edYearKeyUp(key, modifiers); }); });
  // A radio button raises its click when it becomes the selected one.
  for (QRadioButton* radio : {rdoMind, rdoText}) {
    connect(radio, &QRadioButton::toggled, this, [this](bool selected) {
      if (selected) Guarded([this] { rdoMwvTextClick(); });
    });
  }
  const auto toInformation = [this] { Guarded([this] { Image1Click(); }); };
  connect(BackGround, &ClickLabel::clicked, this, toInformation);
  connect(BackGround, &ClickLabel::doubleClicked, this, toInformation);
  connect(btnColour, &QPushButton::clicked, this, [this] { Guarded([this] { btnColourClick(); }); });
  connect(btnGenerate, &QPushButton::clicked, this, [this] { Guarded([this] { btnGenerateClick(); }); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { Guarded([this] { btnCancelClick(); }); });

  dialogKeys_ = new DialogKeys(
      *this, [this](int key, Qt::KeyboardModifiers modifiers) { Guarded([&] { FormKeyUp(key, modifiers); }); }, this);
  dialogKeys_->SetButtons(*pnlDialog, *btnGenerate, *btnCancel);
  dialogKeys_->SetTakesOwnKeys([this](const QWidget* widget) { return widget == edYear; });
}

void TCalendarGen::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ports_.dialogs.ShowError(error.what());
  } catch (...) {
    ports_.dialogs.ShowError("An unexpected error occurred.");
  }
}

void TCalendarGen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  if (const QScreen* desktop = screen()) move(desktop->availableGeometry().center() - rect().center());
  Guarded([this] { FormShow(); });
}

void TCalendarGen::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    QTimer::singleShot(0, this, [this] { Guarded([this] { FinishAfterFirstPaint(); }); });
  }
}

bool TCalendarGen::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    Guarded([this] { FormActivate(); });
  }
  return QWidget::event(event);
}

mwv::PlannerChoices TCalendarGen::ReadChoices() const {
  mwv::PlannerChoices choices;
  choices.year = edYear->Value();
  choices.title = ChoiceAt<mwv::TitleChoice>(cboTitle->Position());
  choices.titleText = cboTitle->currentText().toStdString();
  choices.weekdayPlacement = ChoiceAt<mwv::WeekdayPlacement>(cboDays->Position());
  choices.comma = {cbxComma->isEnabledTo(pnlDialog), cbxComma->isChecked()};
  choices.dateLayout = ChoiceAt<mwv::DateLayout>(cboStyle->Position());
  choices.dayFormat = ChoiceAt<mwv::DayFormat>(cboDay->Position());
  choices.monthFormat = ChoiceAt<mwv::MonthFormat>(cboMonth->Position());
  choices.yearFormat = ChoiceAt<mwv::YearFormat>(cboYear->Position());
  choices.headingForm = mwv::HeadingForm{cboCaption->Position()};
  choices.highlight = ChoiceAt<mwv::Highlight>(cboHilite->Position());
  choices.colour = ToRgb(cboHilite->BackgroundColour());
  choices.format = rdoMind->isChecked() ? mwv::OutputFormat::MindweaveModel : mwv::OutputFormat::TextOutline;
  return choices;
}

void TCalendarGen::FormShow() {
  edYear->SetValue(mwv::DefaultPlannerYear(ports_.today.Today()));
  const mwv::PlannerChoices defaults;
  cboDays->SetPosition(PositionOf(defaults.weekdayPlacement));
  cboYear->SetPosition(PositionOf(defaults.yearFormat));
  cboStyle->SetPosition(PositionOf(defaults.dateLayout));
  cboDay->SetPosition(PositionOf(defaults.dayFormat));
  cboMonth->SetPosition(PositionOf(defaults.monthFormat));
  cboCaption->SetPosition(PositionOf(defaults.headingForm));
  cboTitle->SetPosition(PositionOf(defaults.title));
  cboTitle->setFocus();
  cbxComma->setEnabled(defaults.comma.enabled);
  cbxComma->setChecked(defaults.comma.ticked);
  cboHilite->SetPosition(PositionOf(defaults.highlight));
  cboHilite->SetBackgroundColour(kAquaColour);
  // The output format stays as the user left it.
  edChange();
}

void TCalendarGen::FormActivate() {
  cboStyle->ReplaceItems(ToQStrings(DateLayoutItems(ports_.separator.DateSeparator())));
  edChange();
}

void TCalendarGen::edChange() {
  // The lists are rebuilt first; the colour button and the preview are set
  // even when that fails, and the failure is reported afterwards.
  std::exception_ptr failure;
  try {
    const mwv::PlannerChoices shown = ReadChoices();
    RebuildWeekdayListAndCommaBox(shown);
    RebuildYearAndHeadingLists(shown);
  } catch (...) {
    failure = std::current_exception();
  }

  const mwv::PlannerChoices choices = ReadChoices();
  EnableColourButton(choices);
  PaintPreview(choices);

  if (failure) std::rethrow_exception(failure);
}

// The items name the preview's weekday; the comma box is enabled only while a
// weekday name is shown, and the items show its tick even while it is not.
void TCalendarGen::RebuildWeekdayListAndCommaBox(const mwv::PlannerChoices& choices) {
  const int position = cboDays->Position();
  cboDays->clear();
  cbxComma->setEnabled(choices.weekdayPlacement > mwv::WeekdayPlacement::None);
  const std::string_view weekdayName =
      formatter_.Names().weekday[static_cast<std::size_t>(mwv::PreviewWeekday(choices.year))];
  cboDays->AddItems(ToQStrings(WeekdayPlacementItems(weekdayName, choices.comma.ticked)));
  cboDays->SetPosition(position);
}

// The headings follow the year list's choice, so the year list comes first.
void TCalendarGen::RebuildYearAndHeadingLists(const mwv::PlannerChoices& choices) {
  cboYear->ReplaceItems(ToQStrings(YearFormatItems(choices.year)));
  cboCaption->ReplaceItems(ToQStrings(HeadingItems(choices.year, choices.yearFormat)));
}

void TCalendarGen::EnableColourButton(const mwv::PlannerChoices& choices) {
  btnColour->setEnabled(choices.highlight > mwv::Highlight::None && rdoMind->isChecked());
}

// The preview shows the entry of 6 August, on the highlight colour when the
// format colours days and that day is highlighted.
void TCalendarGen::PaintPreview(const mwv::PlannerChoices& choices) {
  QColor sample = kWhite;
  if (mwv::FactsOf(choices.format).coloursDays &&
      mwv::IsHighlightDay(choices.highlight, mwv::PreviewWeekday(choices.year))) {
    sample = cboHilite->BackgroundColour();
  }
  SetBackground(*edSample, QPalette::Window, sample);
  edSample->setText(QString::fromStdString(formatter_.BuildPreviewEntry(choices).text));
}

void TCalendarGen::rdoMwvTextClick() {
  cboHilite->setEnabled(rdoMind->isChecked());
  // Deliberately looser than the refresh's test: "< >" counts here.
  btnColour->setEnabled(ReadChoices().highlight >= mwv::Highlight::None && rdoMind->isChecked());
}

void TCalendarGen::btnColourClick() {
  if (rdoText->isChecked() || ReadChoices().highlight == mwv::Highlight::None) return;
  if (customColours_.empty()) customColours_.push_back(ports_.systemColours.ButtonFace());
  if (const std::optional<QColor> picked = ports_.colourDialog.Pick(cboHilite->BackgroundColour(), customColours_)) {
    cboHilite->SetBackgroundColour(*picked);
    edChange();
  }
}

void TCalendarGen::btnCancelClick() { close(); }

void TCalendarGen::btnGenerateClick() {
  mwv::GenerateCommand command(ports_.dialogs, ports_.files, formatter_, ports_.paper,
                               {ports_.optionsDialog, ports_.datesFiles, optionsMemory_, ports_.holidayFolder},
                               {ports_.pdfRenderer, "mwvcalgen " MWV_VERSION});
  command.Run(ReadChoices());
}

void TCalendarGen::edYearKeyUp(int key, Qt::KeyboardModifiers /*modifiers*/) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    btnGenerateClick();
  } else if (key == Qt::Key_Escape) {
    btnCancelClick();
  }
}

void TCalendarGen::TakeFocusFrom(QWidget& panel) {
  // Qt would pass the focus on to the next control; the window keeps it instead.
  if (const QWidget* focus = QApplication::focusWidget(); focus != nullptr && panel.isAncestorOf(focus)) setFocus();
}

void TCalendarGen::Image1Click() {
  EnsureInformationPanel();
  pnlBlurb->setVisible(true);
  TakeFocusFrom(*pnlDialog);
  pnlDialog->setVisible(false);
}

void TCalendarGen::MainDlgClick() {
  EnsureInformationPanel();
  TakeFocusFrom(*pnlBlurb);
  pnlBlurb->setVisible(false);
  pnlDialog->setVisible(true);
}

void TCalendarGen::WebLinkClick() {
  ports_.browser.Open(QUrl(WebAddress() + QStringLiteral("?from=diary"), QUrl::StrictMode));
}

void TCalendarGen::FormKeyUp(int key, Qt::KeyboardModifiers /*modifiers*/) {
  if (key == Qt::Key_Escape && pnlDialog->isHidden()) MainDlgClick();
}
