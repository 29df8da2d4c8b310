// The options window driven as a user drives it: key presses and clicks on
// the real widgets, dialogs answered by fakes, files checked byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core_bytes.h"
#include "desktop_fakes.h"
#include "disk_files.h"
#include "mwv_cal_gen.h"
#include "row_names.h"
#include "widgets/choice_list.h"
#include "widgets/tick_box.h"
#include "widgets/window_fonts.h"
#include "widgets/year_spin_edit.h"
#include "window_fixture.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kAqua(0, 255, 255);
const QColor kRed(255, 0, 0);

// --- Defaults when shown ---

struct TodayCase {
  const char* name;
  mwv::CivilDate today;
  const char* year;
};
// Test listings show the case by its name.
void PrintTo(const TodayCase& c, std::ostream* out) { *out << c.name; }

class DefaultYearTest : public WindowTest, public ::testing::WithParamInterface<TodayCase> {};

TEST_P(DefaultYearTest, TheYearBoxFollowsTodaysDate) {
  today_.date = GetParam().today;
  Show();
  EXPECT_EQ(Year()->Text(), GetParam().year);
}

INSTANTIATE_TEST_SUITE_P(Dates, DefaultYearTest,
                         ::testing::Values(TodayCase{"LastDayOfJune", {2025, 6, 30}, "2025"},
                                           TodayCase{"FirstDayOfJuly", {2025, 7, 1}, "2026"},
                                           TodayCase{"NewYear", {2026, 1, 1}, "2026"},
                                           TodayCase{"JulyOfTheLastYear", {2199, 7, 1}, "2199"},
                                           TodayCase{"BeyondTheLastYear", {2300, 3, 1}, "2199"}),
                         mwv::testing_support::RowName());

TEST_F(WindowTest, ShowingSetsEveryDefault) {
  Show();
  EXPECT_EQ(window_->objectName(), "CalendarGen");
  EXPECT_EQ(window_->windowTitle(), "Mindweave year planner");
  EXPECT_EQ(window_->size(), QSize(386, 187));
  EXPECT_EQ(window_->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {256, 256}}));
  EXPECT_EQ(Focus(), List("cboTitle"));
  EXPECT_EQ(List("cboTitle")->currentText(), "Diary");
  EXPECT_EQ(List("cboTitle")->Position(), 1);
  EXPECT_EQ(List("cboDays")->Position(), 2);
  EXPECT_EQ(List("cboYear")->Position(), 2);
  EXPECT_EQ(List("cboStyle")->Position(), 1);
  EXPECT_EQ(List("cboDay")->Position(), 1);
  EXPECT_EQ(List("cboMonth")->Position(), 1);
  EXPECT_EQ(List("cboCaption")->Position(), 3);
  EXPECT_TRUE(Get<TickBox>("cbxComma")->isEnabled());
  EXPECT_FALSE(Get<TickBox>("cbxComma")->isChecked());
  EXPECT_EQ(List("cboHilite")->currentText(), "Monday");
  EXPECT_EQ(List("cboHilite")->BackgroundColour(), kAqua);
  EXPECT_TRUE(Get<QRadioButton>("rdoMind")->isChecked());
  EXPECT_EQ(SampleText(), "Wednesday 6/8/2025");
  EXPECT_EQ(SampleColour(), kWhite);
}

TEST_F(WindowTest, OutputFormatIsNotResetWhenShownAgain) {
  Show();
  Accelerator(Qt::Key_X);
  ASSERT_TRUE(Get<QRadioButton>("rdoText")->isChecked());
  Pick(List("cboDays"), 4);
  window_->hide();
  window_->show();
  EXPECT_TRUE(Get<QRadioButton>("rdoText")->isChecked());
  EXPECT_EQ(List("cboDays")->Position(), 2) << "the other defaults are set again";
}

// --- Controls as created ---

// A font as the window asks for it: a face at a pixel height. The face stands
// for a family Linux seldom has and the stand-ins of WindowFont.
struct FontCase {
  FontFace face;
  int pixels;
  bool bold = false;
  bool underline = false;
};
constexpr FontCase kPlain{FontFace::MsSansSerif, 11};  // the window's, for every control that names no other
constexpr FontCase kBold{FontFace::MsSansSerif, 11, true};
constexpr FontCase kCaption{FontFace::TrebuchetMs, 16, true};
constexpr FontCase kLarge{FontFace::MsSansSerif, 13};
constexpr FontCase kLargeBold{FontFace::MsSansSerif, 13, true};
constexpr FontCase kLink{FontFace::MsSansSerif, 13, true, true};

// How a control's size follows from its place.
enum class Sizing {
  AsPlaced,
  ToItsText,         // the place gives only the top left corner
  WidenedToItsText,  // as wide as its text where the stand-in font is wider than the box
};

constexpr int kNoTab = -1;
constexpr char kWebAddress[] = "(the web address)";

struct ControlCase {
  const char* name;
  const char* parent;
  QRect place;
  int tab;       // its number in the tab order, kNoTab for none
  bool tabStop;  // Tab can give it the focus
  FontCase font;
  const char* hint;
  const char* caption;  // nullptr where the text shown is not fixed
  Sizing sizing = Sizing::AsPlaced;
};

// Every control of the window with its parent, place, tab order, font, hint
// and caption.
// clang-format off
const ControlCase kControls[] = {
    // name         parent         place                 tab     stop   font
    //  then: hint, caption, sizing
    {"pnlDialog",   "CalendarGen", {0, 0, 386, 187},     kNoTab, false, kPlain,
     "", ""},
    {"BackGround",  "pnlDialog",   {1, 1, 384, 185},     kNoTab, false, kPlain,
     "Click here to find out more about Mindweave", ""},
    {"Label2",      "pnlDialog",   {7, 4, 34, 22},       kNoTab, false, kCaption,
     "", "&Title"},
    {"Label3",      "pnlDialog",   {230, 4, 68, 22},     kNoTab, false, kCaption,
     "", "&Headings"},
    {"Label5",      "pnlDialog",   {7, 30, 27, 22},      kNoTab, false, kCaption,
     "", "&Day"},
    {"Label1",      "pnlDialog",   {7, 56, 43, 22},      kNoTab, false, kCaption,
     "", "&Order"},
    {"Label6",      "pnlDialog",   {228, 58, 35, 22},    kNoTab, false, kCaption,
     "", "&Year"},
    {"Label4",      "pnlDialog",   {281, 58, 46, 22},    kNoTab, false, kCaption,
     "", "&Month"},
    {"Label13",     "pnlDialog",   {335, 58, 27, 22},    kNoTab, false, kCaption,
     "", "Da&y"},
    {"Label10",     "pnlDialog",   {7, 80, 88, 22},      kNoTab, false, kCaption,
     "", "&Colour days"},
    {"Label14",     "pnlDialog",   {241, 51, 116, 13},   kNoTab, false, kPlain,
     "", "Format for date elements", Sizing::WidenedToItsText},
    {"cboTitle",    "pnlDialog",   {53, 4, 112, 21},     0,      true,  kBold,
     "Choose a title (top entry) and name for the diary", ""},
    {"edYear",      "pnlDialog",   {167, 4, 57, 22},     1,      true,  kBold,
     "The year", ""},
    {"cboCaption",  "pnlDialog",   {301, 4, 83, 21},     2,      true,  kPlain,
     "The month heading format", ""},
    {"cboDays",     "pnlDialog",   {54, 30, 170, 21},    3,      true,  kPlain,
     "Day and Date positions", ""},
    {"cbxComma",    "pnlDialog",   {228, 33, 153, 17},   4,      true,  kPlain,
     "Use a comma to separate the dayname from the date", "&Comma separates day"},
    {"cboStyle",    "pnlDialog",   {53, 56, 172, 21},    5,      true,  kPlain,
     "Date layout [optional bits]", ""},
    {"cboHilite",   "pnlDialog",   {101, 80, 82, 21},    6,      true,  kPlain,
     "Start-of-week day", ""},
    {"btnColour",   "pnlDialog",   {191, 81, 35, 20},    7,      true,  kPlain,
     "Background highlight for start-of-week", ""},
    {"cboYear",     "pnlDialog",   {228, 79, 53, 21},    8,      true,  kPlain,
     "Year format within Date", ""},
    {"cboMonth",    "pnlDialog",   {282, 79, 52, 21},    9,      true,  kPlain,
     "Month format within Date", ""},
    {"cboDay",      "pnlDialog",   {335, 79, 49, 21},    10,     true,  kPlain,
     "Day format within Date", ""},
    {"edSample",    "pnlDialog",   {56, 108, 281, 23},   11,     false, kLarge,
     "Entry preview", nullptr},
    {"rdoMind",     "pnlDialog",   {80, 134, 113, 17},   12,     true,  kPlain,
     "Write the diary as a Mindweave model", "&Mindweave model"},
    {"rdoText",     "pnlDialog",   {192, 134, 120, 17},  13,     true,  kPlain,
     "Write the diary as a tabbed text outline", "Tabbed Te&xt Outline"},
    {"btnGenerate", "pnlDialog",   {80, 155, 82, 25},    14,     true,  kPlain,
     "Create the .mwv or .txt file", "&Generate"},
    {"btnCancel",   "pnlDialog",   {230, 155, 82, 25},   15,     true,  kPlain,
     "Click here to stop, cease, desist and get the heck out of here!", "C&lose"},
    {"Bevel1",      "pnlDialog",   {0, 28, 394, 5},      kNoTab, false, kPlain,
     "", ""},
    {"Bevel2",      "pnlDialog",   {-1, 103, 394, 5},    kNoTab, false, kPlain,
     "", ""},
    {"Image1",      "pnlDialog",   {182, 83, 8, 15},     kNoTab, false, kPlain,
     "", ""},

    {"pnlBlurb",    "CalendarGen", {0, 0, 386, 187},     kNoTab, false, kPlain,
     "", ""},
    {"Panel1",      "pnlBlurb",    {0, 0, 386, 187},     kNoTab, false, kPlain,
     "Click here to return to the diary generator", ""},
    {"Label9",      "Panel1",      {1, 1, 384, 16},      kNoTab, false, kLargeBold,
     "", "Get more done, more quickly,"},
    {"Label8",      "Panel1",      {1, 17, 384, 16},     kNoTab, false, kLargeBold,
     "", "with less effort and better results."},
    {"Memo4",       "Panel1",      {1, 33, 9, 153},      kNoTab, true,  kPlain,
     "", ""},
    {"Label7",      "Panel1",      {24, 36, 356, 69},    kNoTab, false, kLarge,
     "",
     "Mindweave is a terrific way to capture and organise your thoughts, plus information from web pages and other "
     "documents. You can even publish the results as a web page - great for sharing with others."},
    {"Label12",     "Panel1",      {24, 113, 355, 37},   kNoTab, false, kLarge,
     "",
     "Please accept this diary generator with our compliments. Why not visit us and pick up your free trial of "
     "Mindweave?"},
    {"Label11",     "Panel1",      {97, 155, 0, 0},      kNoTab, false, kLink,
     "Click here to find out even more about mindweave", kWebAddress, Sizing::ToItsText},
    {"Image3",      "Panel1",      {321, 127, 64, 64},   kNoTab, false, kPlain,
     "", ""},
};
// clang-format on

std::string Text(const QRect& place) {
  return std::to_string(place.x()) + ", " + std::to_string(place.y()) + ", " + std::to_string(place.width()) + " x " +
         std::to_string(place.height());
}
std::string Text(const QFont& font) {
  return font.families().join('/').toStdString() + " " + std::to_string(font.pixelSize()) + " px" +
         (font.bold() ? " bold" : "") + (font.underline() ? " underlined" : "");
}
std::string Text(const FontCase& expected) {
  QFont font = WindowFont(expected.face, expected.pixels, expected.bold);
  font.setUnderline(expected.underline);
  return Text(font);
}

QString CaptionOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return {};
}

QRect ExpectedPlace(const ControlCase& row, const QWidget& control) {
  switch (row.sizing) {
    case Sizing::AsPlaced:
      return row.place;
    case Sizing::ToItsText:
      return {row.place.topLeft(), control.sizeHint()};
    case Sizing::WidenedToItsText:
      return {row.place.topLeft(), QSize(std::max(row.place.width(), control.sizeHint().width()), row.place.height())};
  }
  return {};
}

// Walks the real controls from the window down: each is a row of the table
// and as the row says, and every row is met.
TEST_F(WindowTest, EveryControlIsAsListed) {
  Show();
  const auto rowOf = [](const QString& name) {
    return std::find_if(std::begin(kControls), std::end(kControls),
                        [&name](const ControlCase& row) { return name == QLatin1String(row.name); });
  };
  std::vector<const QWidget*> holders{window_.get()};
  std::set<std::string> met;
  for (std::size_t i = 0; i < holders.size(); ++i) {
    const std::string parent = holders[i]->objectName().toStdString();
    for (const QWidget* control : holders[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const std::string name = control->objectName().toStdString();
      const auto row = rowOf(control->objectName());
      if (row == std::end(kControls)) {
        ADD_FAILURE() << "a control not in the table: \"" << name << "\" on " << parent;
        continue;
      }
      met.insert(name);
      EXPECT_EQ(parent, row->parent) << name;
      EXPECT_EQ(Text(control->geometry()), Text(ExpectedPlace(*row, *control))) << name;
      EXPECT_EQ(Text(control->font()), Text(row->font)) << name;
      EXPECT_EQ(control->toolTip().toStdString(), row->hint) << name;
      if (row->caption != nullptr) {
        const QString caption = row->caption == kWebAddress ? WebAddress() : QString::fromUtf8(row->caption);
        EXPECT_EQ(CaptionOf(*control).toStdString(), caption.toStdString()) << name;
      }
      EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) != 0, row->tabStop) << name;
      const bool holdsOthers = std::any_of(std::begin(kControls), std::end(kControls),
                                           [&name](const ControlCase& other) { return other.parent == name; });
      if (holdsOthers) holders.push_back(control);
    }
  }
  for (const ControlCase& row : kControls) EXPECT_TRUE(met.contains(row.name)) << "no control " << row.name;
}

// The focus chain meets the tab stops in the order of their numbers.
TEST_F(WindowTest, TheFocusChainFollowsTheTabNumbers) {
  Show();
  std::vector<const ControlCase*> numbered;
  for (const ControlCase& row : kControls) {
    if (row.tab != kNoTab && row.tabStop) numbered.push_back(&row);
  }
  std::sort(numbered.begin(), numbered.end(), [](const auto* a, const auto* b) { return a->tab < b->tab; });
  QStringList expected;
  for (const ControlCase* row : numbered) expected << QString::fromLatin1(row->name);

  QStringList chain;
  QWidget* const first = Get<QWidget>(numbered.front()->name);
  QWidget* control = first;
  do {
    if (expected.contains(control->objectName())) chain << control->objectName();
    control = control->nextInFocusChain();
  } while (control != first && chain.size() <= expected.size());
  EXPECT_EQ(chain.join(", ").toStdString(), expected.join(", ").toStdString());
}

// The pictures and lines take their places from the panel, the picture files
// and the rows they part, not from numbers of their own.
TEST_F(WindowTest, PicturesAndLinesFitThePanelAndTheirRows) {
  Show();
  const QRect panel = Get<QWidget>("pnlDialog")->rect();
  EXPECT_EQ(panel.size(), window_->size());

  // The background fills the panel inside its one-pixel bevel and shows the picture's top rows.
  const QWidget* background = Get<QWidget>("BackGround");
  EXPECT_EQ(background->geometry(), panel.adjusted(1, 1, -1, -1));
  EXPECT_EQ(background->toolTip(), "Click here to find out more about Mindweave");
  const QImage paper(QStringLiteral(":/artwork/background.jpg"));
  ASSERT_FALSE(paper.isNull());
  EXPECT_EQ(background->width(), paper.width());
  EXPECT_LE(background->height(), paper.height());

  // The triangle is as large as its picture and points at the highlight list
  // from its right, inside the list's row.
  const QWidget* triangle = Get<QWidget>("Image1");
  const QImage triangleFile(QStringLiteral(":/artwork/triangle.gif"));
  ASSERT_FALSE(triangleFile.isNull());
  EXPECT_EQ(triangle->size(), triangleFile.size());
  const QRect highlight = List("cboHilite")->geometry();
  EXPECT_LE(std::abs(triangle->x() - (highlight.right() + 1)), 1) << "touches the list's right edge";
  EXPECT_GE(triangle->y(), highlight.top());
  EXPECT_LE(triangle->geometry().bottom(), highlight.bottom() + 1);
  EXPECT_LT(triangle->geometry().right(), Get<QWidget>("btnColour")->x());
  EXPECT_EQ(triangle->toolTip(), "");

  // Each line runs across the whole panel, between the rows it parts.
  struct LineCase {
    const char* line;
    std::vector<const char*> above;
    std::vector<const char*> below;
  };
  const LineCase lines[] = {
      {"Bevel1", {"cboTitle", "edYear", "cboCaption"}, {"cboDays", "cbxComma"}},
      {"Bevel2", {"cboHilite", "btnColour", "cboYear", "cboMonth", "cboDay"}, {"edSample"}},
  };
  for (const LineCase& c : lines) {
    const QRect line = Get<QWidget>(c.line)->geometry();
    EXPECT_LE(line.left(), panel.left()) << c.line;
    EXPECT_GE(line.right(), panel.right()) << c.line;
    EXPECT_EQ(line.height(), 5) << c.line;
    EXPECT_EQ(Get<QWidget>(c.line)->toolTip(), "") << c.line;
    for (const char* name : c.above)
      EXPECT_LE(Get<QWidget>(name)->geometry().bottom(), line.top()) << c.line << " " << name;
    // The line is drawn along its box's top edge.
    for (const char* name : c.below) EXPECT_GT(Get<QWidget>(name)->y(), line.top()) << c.line << " " << name;
  }
}

// Every control a user works lies wholly on the panel, and each label sits
// just left of its control or just above it.
TEST_F(WindowTest, ControlsLieOnThePanelBesideTheirLabels) {
  Show();
  const QRect panel = Get<QWidget>("pnlDialog")->rect();
  for (const char* name :
       {"cboTitle", "edYear", "cboCaption", "cboDays", "cbxComma", "cboStyle", "cboHilite", "btnColour", "cboYear",
        "cboMonth", "cboDay", "edSample", "rdoMind", "rdoText", "btnGenerate", "btnCancel", "Image1", "Label14"}) {
    EXPECT_TRUE(panel.contains(Get<QWidget>(name)->geometry())) << name;
  }
  for (const char* name : {"Label2", "Label3", "Label5", "Label1", "Label6", "Label4", "Label13", "Label10"}) {
    const QLabel* label = Get<QLabel>(name);
    ASSERT_NE(label->buddy(), nullptr) << name;
    const QRect place = label->geometry();
    const QRect control = label->buddy()->geometry();
    EXPECT_TRUE(panel.contains(place)) << name;
    const bool leftOfIt = place.right() < control.left() && control.left() - place.right() <= 24 &&
                          place.top() <= control.bottom() && control.top() <= place.bottom();
    const bool aboveIt = place.bottom() < control.top() + 2 && control.top() - place.bottom() <= 2 &&
                         std::abs(place.left() - control.left()) <= 1;
    EXPECT_TRUE(leftOfIt || aboveIt) << name << " and " << label->buddy()->objectName().toStdString();
  }
  // The three date-part lists: year, month, day from left to right, side by side.
  const QRect year = List("cboYear")->geometry();
  const QRect month = List("cboMonth")->geometry();
  const QRect day = List("cboDay")->geometry();
  EXPECT_EQ(year.top(), month.top());
  EXPECT_EQ(month.top(), day.top());
  EXPECT_LT(year.right(), month.left());
  EXPECT_LT(month.right(), day.left());
}

// Until it is first shown the window shows the texts it was drawn with; the
// dependent lists are rebuilt for the year only then.
TEST_F(WindowTest, BeforeItIsShownTheListsHoldTheTextsTheyWereDrawnWith) {
  Create();
  const std::pair<const char*, QStringList> lists[] = {
      {"cboTitle", {"< >", "Diary", "Calendar", "Year planner"}},
      {"cboCaption",
       {"8", "08", "Aug", "August", "2005-8", "2005-08", "2005 Aug", "2005 August", "8-2005", "08-2005", "Aug 2005",
        "August 2005"}},
      {"cboDays", {"< >", "Sat ..[date]..", "Saturday ..[date]..", "..[date].. Sat", "..[date].. Saturday"}},
      {"cboStyle", {"[Day]", "[Day]-[Month]-[Year]", "[Month]-[Day]-[Year]", "[Year]-[Month]-[Day]"}},
      {"cboHilite", {"< >", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Sat+Sun"}},
      {"cboYear", {"< >", "04", "2004"}},
      {"cboMonth", {"< >", "8", "08", "Aug", "August"}},
      {"cboDay", {"< >", "6", "06"}},
  };
  for (const auto& [name, items] : lists) {
    EXPECT_EQ(Items(List(name)), items) << name;
    EXPECT_EQ(List(name)->Position(), ChoiceList::kNoPosition) << name;
  }
  EXPECT_EQ(List("cboTitle")->currentText(), "Diary");
  EXPECT_EQ(Year()->Text(), "2004");
}

TEST_F(WindowTest, LabelsMoveTheFocusToTheirControls) {
  Show();
  const std::pair<const char*, const char*> buddies[] = {
      {"Label2", "cboTitle"}, {"Label3", "cboCaption"}, {"Label5", "cboDays"}, {"Label1", "cboStyle"},
      {"Label6", "cboYear"},  {"Label4", "cboMonth"},   {"Label13", "cboDay"}, {"Label10", "cboHilite"}};
  for (const auto& [label, control] : buddies) {
    EXPECT_EQ(Get<QLabel>(label)->buddy(), Get<QWidget>(control)) << label;
  }
  Accelerator(Qt::Key_O);
  EXPECT_EQ(Focus(), List("cboStyle"));
  Accelerator(Qt::Key_H);
  EXPECT_EQ(Focus(), List("cboCaption"));
}

TEST_F(WindowTest, TabVisitsTheControlsInOrder) {
  Show();
  QStringList visited{Focus()->objectName()};
  for (int i = 0; i < 14; ++i) {
    Click(Qt::Key_Tab);
    visited << Focus()->objectName();
  }
  EXPECT_EQ(visited, (QStringList{"cboTitle", "edYear", "cboCaption", "cboDays", "cbxComma", "cboStyle", "cboHilite",
                                  "btnColour", "cboYear", "cboMonth", "cboDay", "rdoMind", "btnGenerate", "btnCancel",
                                  "cboTitle"}));
}

// Every caption and every list item can be read whole.
TEST_F(WindowTest, NoTextIsClipped) {
  today_.date = {2025, 12, 1};  // the widest years are four digits like any other
  Show();
  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->objectName() == "edSample" || label->wordWrap()) continue;
    const QString text = QString(label->text()).remove('&');
    EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
        << label->objectName().toStdString();
    EXPECT_LE(label->fontMetrics().height(), label->height()) << label->objectName().toStdString();
  }
  for (const QPushButton* button : window_->findChildren<QPushButton*>()) {
    if (button->text().isEmpty()) continue;
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
  }
  for (QRadioButton* radio : window_->findChildren<QRadioButton*>()) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    EXPECT_LE(radio->fontMetrics().horizontalAdvance(QString(radio->text()).remove('&')), text.width())
        << radio->objectName().toStdString();
  }
  for (const ChoiceList* list : window_->findChildren<ChoiceList*>()) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // The label is drawn one pixel in from each side of the field.
    for (const QString& item : Items(list)) {
      EXPECT_LE(list->fontMetrics().horizontalAdvance(item), field.width() - 2)
          << list->objectName().toStdString() << ": " << item.toStdString();
    }
  }
}

// --- The year box in the window ---

TEST_F(WindowTest, ALeftYearBoxClampsANumberAndKeepsOtherText) {
  Show();
  TypeYear("3000");
  EXPECT_TRUE(SampleText().endsWith(" 6/8/3000")) << "the preview follows the year as typed";
  Click(Qt::Key_Tab);
  EXPECT_EQ(Year()->Text(), "2199");
  EXPECT_EQ(SampleText(), "Tuesday 6/8/2199");

  TypeYear("1700");
  Click(Qt::Key_Tab);
  EXPECT_EQ(Year()->Text(), "1753");

  TypeYear("");
  Click(Qt::Key_Tab);
  EXPECT_EQ(Year()->Text(), "");
  EXPECT_EQ(window_->ReadChoices().year, 1753);
  EXPECT_EQ(SampleText(), "Monday 6/8/1753");
}

TEST_F(WindowTest, UpAtTheLastYearChangesNothing) {
  Show();
  TypeYear("2199");
  QSignalSpy changes(Year(), &YearSpinEdit::changed);
  Click(Qt::Key_Up);
  EXPECT_EQ(Year()->Text(), "2199");
  EXPECT_EQ(changes.count(), 0);
  Click(Qt::Key_Down);
  EXPECT_EQ(SampleText(), "Monday 6/8/2198");
}

TEST_F(WindowTest, ALetterInTheYearBoxBeepsAndChangesNothing) {
  Show();
  TypeYear("2025");
  const int beepsBefore = beeper_.beeps;
  QTest::keyClicks(Year(), "k");
  EXPECT_EQ(beeper_.beeps, beepsBefore + 1);
  EXPECT_EQ(Year()->Text(), "2025");
  EXPECT_EQ(SampleText(), "Wednesday 6/8/2025");
}

// --- Enter and Esc ---

// What a keystroke has done by a given moment.
enum class Effect { Nothing, Generates, Closes };

struct KeyCase {
  const char* name;
  const char* focus;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Effect onPress;       // once pressed; with no press sent, Nothing
  Effect onRelease;     // once released too (a closed window gets no release)
  bool pressed = true;  // false: a release without its press
};
// Test listings show the case by its name.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class EnterEscTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  void ExpectEffect(Effect effect, const char* moment) {
    switch (effect) {
      case Effect::Nothing:
        EXPECT_TRUE(dialogs_.requests.empty()) << moment;
        EXPECT_TRUE(window_->isVisible()) << moment;
        break;
      case Effect::Generates:
        EXPECT_EQ(dialogs_.requests.size(), 1u) << moment;
        EXPECT_TRUE(window_->isVisible()) << moment;
        break;
      case Effect::Closes:
        EXPECT_TRUE(dialogs_.requests.empty()) << moment;
        EXPECT_FALSE(window_->isVisible()) << moment;
        break;
    }
  }
};

TEST_P(EnterEscTest, ActsOnThePressOrTheReleaseAsTheControlWants) {
  const KeyCase& c = GetParam();
  Show();
  FocusOn(Get<QWidget>(c.focus));
  if (c.pressed) {
    Press(c.key, c.modifiers);
    ExpectEffect(c.onPress, "after the press");
  }
  if (c.onPress != Effect::Closes) Release(c.key, c.modifiers);
  ExpectEffect(c.onRelease, "after the release");
}

// The year box takes Enter and Esc itself and acts on the release; Esc or
// Enter pressed to close a dialog comes back to it as a bare release, which
// must not close the window or start the command again. The lists leave
// them to the window's buttons, which act on the press and only with no
// modifier held.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterEscTest,
    ::testing::Values(KeyCase{"EnterInTheYearBoxGeneratesOnTheRelease", "edYear", Qt::Key_Return, Qt::NoModifier,
                              Effect::Nothing, Effect::Generates},
                      KeyCase{"ShiftEnterReleasedInTheYearBoxStillGenerates", "edYear", Qt::Key_Return,
                              Qt::ShiftModifier, Effect::Nothing, Effect::Generates},
                      KeyCase{"EscInTheYearBoxClosesOnTheRelease", "edYear", Qt::Key_Escape, Qt::NoModifier,
                              Effect::Nothing, Effect::Closes},
                      KeyCase{"AnEnterReleaseWithoutItsPressInTheYearBoxDoesNothing", "edYear", Qt::Key_Return,
                              Qt::NoModifier, Effect::Nothing, Effect::Nothing, false},
                      KeyCase{"AnEscReleaseWithoutItsPressInTheYearBoxDoesNothing", "edYear", Qt::Key_Escape,
                              Qt::NoModifier, Effect::Nothing, Effect::Nothing, false},
                      KeyCase{"EnterInTheTitleBoxGeneratesOnThePress", "cboTitle", Qt::Key_Return, Qt::NoModifier,
                              Effect::Generates, Effect::Generates},
                      KeyCase{"EnterInTheDayListGeneratesOnThePress", "cboDays", Qt::Key_Return, Qt::NoModifier,
                              Effect::Generates, Effect::Generates},
                      KeyCase{"EnterInTheColourListGeneratesOnThePress", "cboHilite", Qt::Key_Return, Qt::NoModifier,
                              Effect::Generates, Effect::Generates},
                      KeyCase{"EnterInTheDayFormatListGeneratesOnThePress", "cboDay", Qt::Key_Return, Qt::NoModifier,
                              Effect::Generates, Effect::Generates},
                      KeyCase{"ShiftEnterInAListDoesNothing", "cboStyle", Qt::Key_Return, Qt::ShiftModifier,
                              Effect::Nothing, Effect::Nothing},
                      KeyCase{"EscInAListClosesOnThePress", "cboMonth", Qt::Key_Escape, Qt::NoModifier, Effect::Closes,
                              Effect::Closes}),
    mwv::testing_support::RowName());

// --- The comma box and the dependent lists ---

TEST_F(WindowTest, TheCommaBoxIsEnabledOnlyWithAWeekdayName) {
  Show();
  auto* comma = Get<TickBox>("cbxComma");
  FocusOn(comma);
  Click(Qt::Key_Space);
  ASSERT_TRUE(comma->isChecked());
  EXPECT_EQ(SampleText(), "Wednesday, 6/8/2025");

  Pick(List("cboDays"), 0);
  EXPECT_FALSE(comma->isEnabled());
  EXPECT_TRUE(comma->isChecked());
  EXPECT_EQ(SampleText(), "6/8/2025");
  EXPECT_EQ(Items(List("cboDays")).at(2), "Wednesday, (date)") << "the items show the tick while disabled";

  Pick(List("cboDays"), 3);
  EXPECT_TRUE(comma->isEnabled());
  EXPECT_TRUE(comma->isChecked());
  EXPECT_EQ(SampleText(), "6/8/2025, Wed");
}

struct ListCase {
  const char* name;
  const char* year;
  int yearListPosition;
  QStringList days;
  QStringList years;
  QStringList headings;
};
// Test listings show the case by its name.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class DependentListsTest : public WindowTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(DependentListsTest, ItemsFollowTheYearAndKeepTheirPositions) {
  const ListCase& expected = GetParam();
  Show();
  Pick(List("cboCaption"), 10);
  Pick(List("cboYear"), expected.yearListPosition);
  TypeYear(expected.year);
  EXPECT_EQ(Items(List("cboDays")), expected.days);
  EXPECT_EQ(Items(List("cboYear")), expected.years);
  EXPECT_EQ(Items(List("cboCaption")), expected.headings);
  EXPECT_EQ(List("cboDays")->Position(), 2);
  EXPECT_EQ(List("cboYear")->Position(), expected.yearListPosition);
  EXPECT_EQ(List("cboCaption")->Position(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Years, DependentListsTest,
    ::testing::Values(ListCase{"Year2025FourDigits",
                               "2025",
                               2,
                               {"< >", "Wed (date)", "Wednesday (date)", "(date) Wed", "(date) Wednesday"},
                               {"< >", "25", "2025"},
                               {"8", "08", "Aug", "August", "2025-8", "2025-08", "2025 Aug", "2025 August", "8-2025",
                                "08-2025", "Aug 2025", "August 2025"}},
                      ListCase{"Year2025TwoDigits",
                               "2025",
                               1,
                               {"< >", "Wed (date)", "Wednesday (date)", "(date) Wed", "(date) Wednesday"},
                               {"< >", "25", "2025"},
                               {"8", "08", "Aug", "August", "25-8", "25-08", "25 Aug", "25 August", "8-25", "08-25",
                                "Aug 25", "August 25"}},
                      ListCase{"Year2000NoYear",
                               "2000",
                               0,
                               {"< >", "Sun (date)", "Sunday (date)", "(date) Sun", "(date) Sunday"},
                               {"< >", "00", "2000"},
                               {"8", "08", "Aug", "August", "2000-8", "2000-08", "2000 Aug", "2000 August", "8-2000",
                                "08-2000", "Aug 2000", "August 2000"}},
                      ListCase{"Year2000TwoDigits",
                               "2000",
                               1,
                               {"< >", "Sun (date)", "Sunday (date)", "(date) Sun", "(date) Sunday"},
                               {"< >", "00", "2000"},
                               {"8", "08", "Aug", "August", "00-8", "00-08", "00 Aug", "00 August", "8-00", "08-00",
                                "Aug 00", "August 00"}}),
    mwv::testing_support::RowName());

TEST_F(WindowTest, TheLayoutListShowsTheSeparatorOnceARun) {
  separator_.separator = ".";
  Show();
  EXPECT_EQ(Items(List("cboStyle")),
            (QStringList{"[Day]", "[Day].[Month].[Year]", "[Month].[Day].[Year]", "[Year].[Month].[Day]"}));
  EXPECT_EQ(List("cboStyle")->Position(), 1);
  EXPECT_EQ(SampleText(), "Wednesday 6.8.2025");

  // Coming back to the window does not rebuild the list, though every entry
  // uses the separator current at the time.
  separator_.separator = "-";
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_EQ(Items(List("cboStyle")).at(1), "[Day].[Month].[Year]");
  TypeYear("2026");
  EXPECT_EQ(SampleText(), "Thursday 6-8-2026");
}

// --- Preview colour and the colour button ---

struct ColourCase {
  const char* name;
  const char* year;
  int highlight;
  bool textOutline;
  bool coloured;
};
// Test listings show the case by its name.
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class PreviewColourTest : public WindowTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(PreviewColourTest, ThePreviewTakesTheHighlightColourOnAHighlightedDay) {
  const ColourCase& expected = GetParam();
  Show();
  if (expected.textOutline) Accelerator(Qt::Key_X);
  if (!expected.textOutline) Pick(List("cboHilite"), expected.highlight);
  TypeYear(expected.year);
  EXPECT_EQ(SampleColour(), expected.coloured ? kAqua : kWhite);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewColourTest,
                         ::testing::Values(ColourCase{"FridayIn2004", "2004", 5, false, true},
                                           ColourCase{"WeekendIn2005", "2005", 8, false, true},
                                           ColourCase{"WeekendIn2004", "2004", 8, false, false},
                                           ColourCase{"MondayIn2025", "2025", 1, false, false},
                                           ColourCase{"NoneOnAMonday", "2029", 0, false, false},
                                           ColourCase{"MondayInTextOutline", "2029", 1, true, false}),
                         mwv::testing_support::RowName());

TEST_F(WindowTest, ChoosingTheTextOutlineRecoloursOnlyAtTheNextChange) {
  today_.date = {2029, 1, 1};  // 6 August 2029 is a Monday
  Show();
  ASSERT_EQ(SampleColour(), kAqua);
  Accelerator(Qt::Key_X);
  ASSERT_TRUE(Get<QRadioButton>("rdoText")->isChecked());
  EXPECT_EQ(SampleColour(), kAqua);
  EXPECT_FALSE(List("cboHilite")->isEnabled());
  EXPECT_FALSE(Get<QPushButton>("btnColour")->isEnabled());
  Pick(List("cboDay"), 2);
  EXPECT_EQ(SampleColour(), kWhite);
}

TEST_F(WindowTest, TheColourButtonHasTwoEnablingTests) {
  Show();
  auto* button = Get<QPushButton>("btnColour");
  Pick(List("cboHilite"), 0);
  EXPECT_FALSE(button->isEnabled()) << "the refresh wants a weekday";

  QTest::mouseClick(Get<QRadioButton>("rdoText"), Qt::LeftButton);
  QTest::mouseClick(Get<QRadioButton>("rdoMind"), Qt::LeftButton);
  EXPECT_TRUE(button->isEnabled()) << "the radio buttons accept \"< >\"";
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(colourDialog_.runs, 0) << "with \"< >\" the button does nothing";

  TypeYear("2026");
  EXPECT_FALSE(button->isEnabled());
}

TEST_F(WindowTest, TheColourDialogSetsTheHighlightAndKeepsCustomColours) {
  today_.date = {2029, 1, 1};
  Show();
  auto* button = Get<QPushButton>("btnColour");
  colourDialog_.answer = kRed;
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(colourDialog_.runs, 1);
  EXPECT_EQ(colourDialog_.start, kAqua);
  EXPECT_EQ(colourDialog_.customsOnOpening, (std::vector<QColor>{QColor(212, 208, 200)})) << "the button face first";
  EXPECT_EQ(List("cboHilite")->BackgroundColour(), kRed);
  EXPECT_EQ(SampleColour(), kRed);

  colourDialog_.answer.reset();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(colourDialog_.start, kRed);
  EXPECT_EQ(colourDialog_.customsOnOpening, (std::vector<QColor>{QColor(212, 208, 200), kRed}))
      << "the user's custom colours last for the run";
  EXPECT_EQ(List("cboHilite")->BackgroundColour(), kRed) << "cancel changes nothing";
  EXPECT_EQ(window_->ReadChoices().colour, (mwv::Rgb{255, 0, 0}));
}

// --- Generate, from key presses to bytes ---

QByteArray ReadAll(const QString& path) {
  return QByteArray::fromStdString(mwv::testing_support::ReadFile(path.toStdString()));
}

// What the core writes for these choices, to compare the window's file with.
QByteArray CoreBytes(const mwv::PlannerChoices& choices) {
  return QByteArray::fromStdString(mwv::testing_support::CoreBytes(choices, "/"));
}

TEST_F(WindowTest, GenerateWritesAModelFileFromKeyPresses) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  dialogs_.answer = folder_.filePath("plan.doc").toStdString();
  TypeYear("2005");
  Click(Qt::Key_Tab);
  Click(Qt::Key_Return);

  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].fileName, "Diary 2005");
  EXPECT_EQ(dialogs_.requests[0].selectedType, 2);
  const QString written = folder_.filePath("plan.mwv");
  EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{written.toStdString() + "\r\nhas been successfully written"}));
  const QByteArray bytes = ReadAll(written);
  EXPECT_EQ(bytes.size(), 7613);
  EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("9F32000A4469617279203230303501")));

  mwv::PlannerChoices defaults;
  defaults.year = 2005;
  EXPECT_EQ(bytes, CoreBytes(defaults));
}

TEST_F(WindowTest, GenerateWritesATextOutlineFromKeyPresses) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  dialogs_.answer = folder_.filePath("plan").toStdString();
  Pick(List("cboHilite"), 8);  // no effect on a text outline
  Accelerator(Qt::Key_X);
  TypeYear("2004");
  Press(Qt::Key_Return);
  Release(Qt::Key_Return);

  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].selectedType, 1);
  const QByteArray bytes = ReadAll(folder_.filePath("plan.txt"));
  EXPECT_EQ(bytes.size(), 7904);
  EXPECT_TRUE(bytes.startsWith("Diary 2004\r\n\t2004 January\r\n\t\tThursday 1/1/2004\r\n"));

  mwv::PlannerChoices choices;
  choices.year = 2004;
  choices.format = mwv::OutputFormat::TextOutline;
  EXPECT_EQ(bytes, CoreBytes(choices));
}

// The save dialog lists every format; an added type picked there decides the
// file's format, and the buttons keep deciding the window's own two.
TEST_F(WindowTest, GenerateWritesTheFormatPickedInTheSaveDialog) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  const std::vector<mwv::FileType> types = mwv::WindowFileTypes();
  const auto opml = std::find_if(types.begin(), types.end(), [](const mwv::FileType& type) {
    return type.name == "OPML outlines" && type.pattern == "*.opml";
  });
  ASSERT_NE(opml, types.end());
  dialogs_.answer = folder_.filePath("plan.mwv").toStdString();
  dialogs_.answerType = static_cast<int>(opml - types.begin()) + 1;
  TypeYear("2005");
  Click(Qt::Key_Tab);
  Click(Qt::Key_Return);

  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].selectedType, 2) << "the model button still selects its type";
  ASSERT_EQ(dialogs_.requests[0].types.size(), types.size());
  const QByteArray bytes = ReadAll(folder_.filePath("plan.opml"));
  EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\">"));
  EXPECT_TRUE(bytes.contains("<outline text=\"Diary 2005\">"));
  mwv::PlannerChoices choices;
  choices.year = 2005;
  choices.format = mwv::OutputFormat::Opml;
  EXPECT_EQ(bytes, CoreBytes(choices));
  EXPECT_FALSE(QFileInfo::exists(folder_.filePath("plan.mwv")));
  EXPECT_TRUE(Get<QRadioButton>("rdoMind")->isChecked()) << "the window's choice is left as it was";

  // The next Generate, left on the window's type, writes the model again.
  dialogs_.answerType.reset();
  Click(Qt::Key_Return);
  EXPECT_EQ(ReadAll(folder_.filePath("plan.mwv")).left(4), QByteArray::fromHex("9F32000A"));
}

// A PDF picked in the save dialog is printed on the locale's paper.
TEST_F(WindowTest, APdfFromTheSaveDialogIsOnTheLocalesPaper) {
  ASSERT_TRUE(folder_.isValid());
  const std::vector<mwv::OutputFormat> formats = mwv::SaveDialogFormats();
  const auto pdf = std::find(formats.begin(), formats.end(), mwv::OutputFormat::Pdf);
  ASSERT_NE(pdf, formats.end()) << "the save dialog lists PDF";
  struct Case {
    mwv::PdfPageSize paper;
    const char* name;
    const char* pdfinfoSays;
  };
  for (const Case& c :
       {Case{mwv::kLetterPage, "letter", "612 x 792 pts"}, Case{mwv::kA4Page, "a4", "595.276 x 841.89 pts"}}) {
    paper_ = mwv::FixedPaperSize(c.paper);
    Show();
    dialogs_.answer = folder_.filePath(QString::fromLatin1(c.name)).toStdString();
    dialogs_.answerType = static_cast<int>(pdf - formats.begin()) + 1;
    Click(Qt::Key_Return);
    ASSERT_EQ(dialogs_.errors, std::vector<std::string>{}) << c.name;
    const QString written = folder_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
    EXPECT_TRUE(ReadAll(written).startsWith("%PDF-")) << c.name;
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {written});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000)) << "pdfinfo (poppler-utils) runs";
    EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains(c.pdfinfoSays)) << c.name;
  }
}

TEST_F(WindowTest, ChoicesAreReadAtEveryGenerate) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  dialogs_.answer = folder_.filePath("a").toStdString();
  TypeYear("2005");
  Click(Qt::Key_Tab);
  Click(Qt::Key_Return);
  dialogs_.answer = folder_.filePath("b").toStdString();
  Pick(List("cboTitle"), 0);
  Pick(List("cboStyle"), 0);
  Click(Qt::Key_Return);
  ASSERT_EQ(dialogs_.requests.size(), 2u);
  EXPECT_EQ(dialogs_.requests[1].fileName, "2005");
  const QByteArray second = ReadAll(folder_.filePath("b.mwv"));
  EXPECT_TRUE(second.startsWith(QByteArray::fromHex("9F32000432303035")));
  EXPECT_TRUE(second.contains(QByteArray::fromHex("010A00") + "Saturday 1")) << "the [Day] layout's zero byte";
}

TEST_F(WindowTest, AYearTypedOutOfRangeIsRefusedInAMessageBox) {
  Show();
  TypeYear("1700");
  Press(Qt::Key_Return);
  Release(Qt::Key_Return);
  EXPECT_TRUE(dialogs_.requests.empty()) << "nothing is asked";
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("1753"), std::string::npos);
  EXPECT_NE(dialogs_.errors[0].find("2199"), std::string::npos);
}

TEST_F(WindowTest, AFailedWriteReachesAMessageBox) {
  fullDisk_ = true;
  Show();
  dialogs_.answer = "/tmp/full/plan";
  Click(Qt::Key_Return);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("/tmp/full/plan.mwv"), std::string::npos);
  EXPECT_TRUE(dialogs_.messages.empty()) << "no success is claimed";
}

TEST_F(WindowTest, AMissingLayoutIsTheFirstCheck) {
  Show();
  // A list loses its position only when its items are cleared; the date-layout
  // list is cleared at activation, so simulate an empty pick.
  List("cboStyle")->SetPosition(-1);
  List("cboMonth")->SetPosition(-1);
  Click(Qt::Key_Return);
  EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{"Set a calendar style first"}));
}

// --- Failures inside a handler ---

TEST_F(WindowTest, AnExceptionInAHandlerIsShownAndTheWindowStaysUsable) {
  Show();
  separator_.fail = true;
  TypeYear("2");
  EXPECT_FALSE(dialogs_.errors.empty());
  const std::size_t errors = dialogs_.errors.size();
  EXPECT_NE(dialogs_.errors.back().find("regional settings"), std::string::npos);

  separator_.fail = false;
  QTest::keyClicks(Year(), "026");
  EXPECT_EQ(SampleText(), "Thursday 6/8/2026");
  EXPECT_EQ(dialogs_.errors.size(), errors);
  EXPECT_TRUE(window_->isVisible());
}

}  // namespace
