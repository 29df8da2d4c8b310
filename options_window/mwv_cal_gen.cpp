#include "mwv_cal_gen.h"

#include <QApplication>
#include <QEvent>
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
#include <tuple>

#include "dependent_lists.h"
#include "output_formats.h"
#include "widgets/choice_list.h"
#include "widgets/click_label.h"
#include "widgets/click_memo.h"
#include "widgets/compact_combo_style.h"
#include "widgets/dialog_keys.h"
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

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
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

QLabel* AcceleratorLabel(QWidget* parent, const char* name, const QString& caption, QRect place, QWidget* buddy) {
  auto* label = Place(new QLabel(caption, parent), name, place.x(), place.y(), place.width(), place.height());
  label->setFont(WindowFont(FontFace::TrebuchetMs, 16, true));
  label->setAlignment(Qt::AlignCenter);
  SetBackground(*label, QPalette::WindowText, kBlack);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

QString WebAddress() { return QStringLiteral(MWV_WEB_ADDRESS); }

mwv::Rgb ToRgb(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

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
  const QColor paleCyan(0xCE, 0xFF, 0xFF);
  const QColor textColour = palette().color(QPalette::WindowText);

  pnlBlurb = Place(new QFrame(this), "pnlBlurb", 0, 0, 386, 187);
  pnlBlurb->setFrameStyle(QFrame::NoFrame);
  pnlBlurb->setAutoFillBackground(true);
  SetBackground(*pnlBlurb, QPalette::Window, QColor(0x80, 0xFF, 0xFF));

  Panel1 = Place(new ClickLabel(pnlBlurb), "Panel1", 0, 0, 386, 187);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setAutoFillBackground(true);
  SetBackground(*Panel1, QPalette::Window, paleCyan);
  Panel1->setToolTip(QStringLiteral("Click here to return to the diary generator"));

  const auto text = [&](const char* name, const QString& caption, QRect place, const QFont& face) {
    auto* label = Place(new ClickLabel(Panel1), name, place.x(), place.y(), place.width(), place.height());
    label->setText(caption);
    label->setFont(face);
    SetBackground(*label, QPalette::WindowText, textColour);
    return label;
  };
  const QFont heading = WindowFont(FontFace::MsSansSerif, 13, true);
  const QFont body = WindowFont(FontFace::MsSansSerif, 13);
  std::vector<ClickLabel*> returning;
  returning.push_back(text("Label9", QStringLiteral("Get more done, more quickly,"), {1, 1, 384, 16}, heading));
  returning.push_back(
      text("Label8", QStringLiteral("with less effort and better results."), {1, 17, 384, 16}, heading));
  for (ClickLabel* label : returning) label->setAlignment(Qt::AlignCenter);

  Memo4 = Place(new ClickMemo(Panel1), "Memo4", 1, 33, 9, 153);
  Memo4->setFrameStyle(QFrame::NoFrame);
  SetBackground(*Memo4, QPalette::Base, paleCyan);
  Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Beneath Label12, which is drawn over it where the two overlap.
  auto* image3 = Place(new ClickLabel(Panel1), "Image3", 321, 127, 64, 64);
  image3->setPixmap(QPixmap(QStringLiteral(":/artwork/corner.jpg")));
  image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  returning.push_back(image3);

  for (const auto& [name, caption, place] :
       {std::tuple{"Label7",
                   "Mindweave is a terrific way to capture and organise your thoughts, plus information from web "
                   "pages and other documents. You can even publish the results as a web page - great for sharing "
                   "with others.",
                   QRect(24, 36, 356, 69)},
        std::tuple{"Label12",
                   "Please accept this diary generator with our compliments. Why not visit us and pick up your free "
                   "trial of Mindweave?",
                   QRect(24, 113, 355, 37)}}) {
    ClickLabel* label = text(name, QString::fromLatin1(caption), place, body);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    returning.push_back(label);
  }

  QFont link = WindowFont(FontFace::MsSansSerif, 13, true);
  link.setUnderline(true);
  Label11 = text("Label11", WebAddress(), {97, 155, 0, 0}, link);
  Label11->adjustSize();
  SetBackground(*Label11, QPalette::WindowText, QColor(0, 0, 255));
  Label11->setCursor(Qt::PointingHandCursor);
  Label11->setToolTip(QStringLiteral("Click here to find out even more about mindweave"));

  const auto back = [this] { Guarded([this] { MainDlgClick(); }); };
  returning.push_back(Panel1);
  for (ClickLabel* control : returning) {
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
  const QColor buttonFace = ports_.systemColours.ButtonFace();
  const QFont boldFont = WindowFont(FontFace::MsSansSerif, 11, true);

  pnlDialog = Place(new QFrame(this), "pnlDialog", 0, 0, 386, 187);
  pnlDialog->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlDialog->setLineWidth(1);

  // Lies beneath every other control of the panel.
  BackGround = Place(new ClickLabel(pnlDialog), "BackGround", 1, 1, 384, 185);
  BackGround->setPixmap(QPixmap(QStringLiteral(":/artwork/background.jpg")));
  BackGround->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BackGround->setToolTip(QStringLiteral("Click here to find out more about Mindweave"));

  cboTitle = Place(new ChoiceList(pnlDialog), "cboTitle", 53, 4, 112, 21);
  cboTitle->setEditable(true);
  cboTitle->setInsertPolicy(QComboBox::NoInsert);
  cboTitle->AddItems(
      {QStringLiteral("< >"), QStringLiteral("Diary"), QStringLiteral("Calendar"), QStringLiteral("Year planner")});
  cboTitle->setEditText(QStringLiteral("Diary"));
  cboTitle->setFont(boldFont);
  cboTitle->setToolTip(QStringLiteral("Choose a title (top entry) and name for the diary"));

  edYear = Place(new YearSpinEdit(mwv::kFirstYear, mwv::kLastYear, ports_.beeper, pnlDialog), "edYear", 167, 4, 57, 22);
  edYear->SetValue(kDrawnYear);
  edYear->setFont(boldFont);
  edYear->setToolTip(QStringLiteral("The year"));

  cboCaption = Place(new ChoiceList(pnlDialog), "cboCaption", 301, 4, 83, 21);
  cboCaption->AddItems(ToQStrings(HeadingItems(kDrawnHeadingYear, mwv::YearFormat::FourDigit)));
  cboCaption->setToolTip(QStringLiteral("The month heading format"));

  cboDays = Place(new ChoiceList(pnlDialog), "cboDays", 54, 30, 170, 21);
  cboDays->AddItems(ToQStrings(WeekdayPlacementItems(kDrawnWeekday, false, "..[date]..")));
  cboDays->setToolTip(QStringLiteral("Day and Date positions"));

  cbxComma = Place(new TickBox(QStringLiteral("&Comma separates day"), pnlDialog), "cbxComma", 228, 33, 153, 17);
  cbxComma->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
  FillWithButtonFace(*cbxComma, buttonFace);
  cbxComma->setToolTip(QStringLiteral("Use a comma to separate the dayname from the date"));

  cboStyle = Place(new ChoiceList(pnlDialog), "cboStyle", 53, 56, 172, 21);
  cboStyle->AddItems(ToQStrings(DateLayoutItems(kDrawnSeparator)));
  cboStyle->setToolTip(QStringLiteral("Date layout [optional bits]"));

  cboHilite = Place(new ChoiceList(pnlDialog), "cboHilite", 101, 80, 82, 21);
  cboHilite->AddItems({"< >", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Sat+Sun"});
  cboHilite->setToolTip(QStringLiteral("Start-of-week day"));

  btnColour = Place(new QPushButton(pnlDialog), "btnColour", 191, 81, 35, 20);
  btnColour->setIcon(QIcon(QStringLiteral(":/artwork/colour_button.bmp")));
  btnColour->setIconSize(QSize(24, 16));
  btnColour->setToolTip(QStringLiteral("Background highlight for start-of-week"));

  cboYear = Place(new ChoiceList(pnlDialog), "cboYear", 228, 79, 53, 21);
  cboYear->AddItems(ToQStrings(YearFormatItems(kDrawnYear)));
  cboYear->setToolTip(QStringLiteral("Year format within Date"));

  cboMonth = Place(new ChoiceList(pnlDialog), "cboMonth", 282, 79, 52, 21);
  cboMonth->AddItems({"< >", "8", "08", "Aug", "August"});
  cboMonth->setToolTip(QStringLiteral("Month format within Date"));

  cboDay = Place(new ChoiceList(pnlDialog), "cboDay", 335, 79, 49, 21);
  cboDay->AddItems({"< >", "6", "06"});
  cboDay->setToolTip(QStringLiteral("Day format within Date"));

  edSample = Place(new QLabel(pnlDialog), "edSample", 56, 108, 281, 23);
  edSample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  edSample->setLineWidth(2);
  edSample->setAlignment(Qt::AlignCenter);
  edSample->setFont(WindowFont(FontFace::MsSansSerif, 13));
  edSample->setAutoFillBackground(true);
  SetBackground(*edSample, QPalette::WindowText, kBlack);
  SetBackground(*edSample, QPalette::Window, kWhite);
  edSample->setToolTip(QStringLiteral("Entry preview"));

  rdoMind = Place(new QRadioButton(QStringLiteral("&Mindweave model"), pnlDialog), "rdoMind", 80, 134, 113, 17);
  rdoMind->setChecked(true);
  FillWithButtonFace(*rdoMind, buttonFace);
  rdoMind->setToolTip(QStringLiteral("Write the diary as a Mindweave model"));

  rdoText = Place(new QRadioButton(QStringLiteral("Tabbed Te&xt Outline"), pnlDialog), "rdoText", 192, 134, 120, 17);
  FillWithButtonFace(*rdoText, buttonFace);
  rdoText->setToolTip(QStringLiteral("Write the diary as a tabbed text outline"));

  btnGenerate = Place(new QPushButton(QStringLiteral("&Generate"), pnlDialog), "btnGenerate", 80, 155, 82, 25);
  btnGenerate->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  btnGenerate->setToolTip(QStringLiteral("Create the .mwv or .txt file"));

  btnCancel = Place(new QPushButton(QStringLiteral("C&lose"), pnlDialog), "btnCancel", 230, 155, 82, 25);
  btnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  btnCancel->setToolTip(QStringLiteral("Click here to stop, cease, desist and get the heck out of here!"));

  Bevel1 = Place(new TopLineBevel(pnlDialog), "Bevel1", 0, 28, 394, 5);
  Bevel2 = Place(new TopLineBevel(pnlDialog), "Bevel2", -1, 103, 394, 5);

  Image1 = new QLabel(pnlDialog);
  Image1->setObjectName(QStringLiteral("Image1"));
  const QPixmap triangle(QStringLiteral(":/artwork/triangle.gif"));
  Image1->setPixmap(triangle);
  Image1->setGeometry(182, 83, triangle.isNull() ? 8 : triangle.width(), triangle.isNull() ? 15 : triangle.height());

  AcceleratorLabel(pnlDialog, "Label2", QStringLiteral("&Title"), {7, 4, 34, 22}, cboTitle);
  AcceleratorLabel(pnlDialog, "Label3", QStringLiteral("&Headings"), {230, 4, 68, 22}, cboCaption);
  AcceleratorLabel(pnlDialog, "Label5", QStringLiteral("&Day"), {7, 30, 27, 22}, cboDays);
  AcceleratorLabel(pnlDialog, "Label1", QStringLiteral("&Order"), {7, 56, 43, 22}, cboStyle);
  AcceleratorLabel(pnlDialog, "Label6", QStringLiteral("&Year"), {228, 58, 35, 22}, cboYear);
  AcceleratorLabel(pnlDialog, "Label4", QStringLiteral("&Month"), {281, 58, 46, 22}, cboMonth);
  AcceleratorLabel(pnlDialog, "Label13", QStringLiteral("Da&y"), {335, 58, 27, 22}, cboDay);
  AcceleratorLabel(pnlDialog, "Label10", QStringLiteral("&Colour days"), {7, 80, 88, 22}, cboHilite);
  auto* label14 = Place(new QLabel(QStringLiteral("Format for date elements"), pnlDialog), "Label14", 241, 51, 116, 13);
  label14->setFont(font());
  // Sized to its text, as the toolkit's labels are: the fallback font is a
  // little wider than the one the box was measured for.
  label14->resize(std::max(label14->width(), label14->sizeHint().width()), label14->height());

  comboStyle_ = new CompactComboStyle;
  comboStyle_->setParent(this);
  for (ChoiceList* list : findChildren<ChoiceList*>()) list->setStyle(comboStyle_);

  // Labels, pictures and lines take no focus; the preview is no tab stop either.
  edSample->setFocusPolicy(Qt::NoFocus);
  QWidget* const tabOrder[] = {cboTitle, edYear,   cboCaption, cboDays, cbxComma, cboStyle,    cboHilite, btnColour,
                               cboYear,  cboMonth, cboDay,     rdoMind, rdoText,  btnGenerate, btnCancel};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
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
