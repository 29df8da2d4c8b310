// The "Planner options" dialog driven as a user drives it, offscreen: each
// control against the option it sets, labels and Tab in reading order, OK
// checked by the core and Cancel writing nothing; then from the window's
// Generate, with the save dialog a fake and the options dialog real.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>

#include "core_bytes.h"
#include "desktop_fakes.h"
#include "disk_files.h"
#include "options_print.h"
#include "pdf_page_sizes.h"
#include "planner_options_dialog.h"
#include "widgets/offer_picker.h"
#include "widgets/option_fields.h"
#include "widgets/page_preview.h"
#include "window_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr mwv::Rgb kGoldRgb{0xFF, 0xD7, 0x00};
constexpr mwv::Rgb kRedRgb{0xFF, 0, 0};

mwv::WeekdaySet Days(std::initializer_list<int> weekdays) {
  mwv::WeekdaySet days;
  for (const int weekday : weekdays) days.Add(weekday);
  return days;
}

QWidget* Focus() { return QApplication::focusWidget(); }
void Click(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
}
void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
// Esc until the dialog closes: the first may only close the offers of a list.
void EscapeFrom(QDialog& dialog) {
  for (int i = 0; i < 2 && dialog.isVisible(); ++i) QTest::keyClick(Focus(), Qt::Key_Escape);
}

// The dialog on its own, with the desktop's fakes and a check that passes
// what it is given unless told otherwise.
class OptionsDialogTest : public ::testing::Test {
 public:
  OptionsDialogTest() = default;

  void Open(mwv::OutputFormat format = mwv::OutputFormat::Pdf, const OptionsDialogLists& lists = Lists()) {
    mwv::PlannerChoices window;
    window.format = format;
    dialog_ = std::make_unique<PlannerOptionsDialog>(
        mwv::OptionsRequest{format, shown, window, "/"},
        [this](const mwv::PlannerOptions& options) -> std::optional<std::string> {
          checked.push_back(options);
          if (problems.empty()) return std::nullopt;
          std::string problem = problems.front();
          problems.erase(problems.begin());
          return problem;
        },
        OptionsDialogPorts{colourDialog, filePicker, dialogs, QColor(212, 208, 200), customColours,
                           withPreview ? &preview : nullptr, mwv::CivilDate{2025, 3, 14}},
        lists);
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }
  static const OptionsDialogLists& Lists() {
    static const OptionsDialogLists lists = SystemOptionsLists(MWV_HOLIDAY_DATA);
    return lists;
  }

  // The problems listed under the page preview.
  std::vector<std::string> Problems() const {
    std::vector<std::string> listed;
    const auto* list = Get<QListWidget>("previewProblems");
    for (int row = 0; list != nullptr && row < list->count(); ++row)
      listed.push_back(list->item(row)->text().toStdString());
    return listed;
  }
  template <typename Widget>
  Widget* Get(const char* name) const {
    auto* widget = dialog_->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) ADD_FAILURE() << "no control " << name;
    return widget;
  }
  // The field's first control of that class, or its n-th.
  template <typename Widget>
  Widget* In(const char* field, int n = 0) const {
    const QList<Widget*> controls = Get<QWidget>(field)->findChildren<Widget*>();
    if (n >= controls.size()) {
      ADD_FAILURE() << field << " has no control " << n;
      return nullptr;
    }
    return controls[n];
  }
  void FocusOn(QWidget* widget) {
    widget->setFocus();
    ASSERT_EQ(Focus(), widget);
  }
  // Empties an editable list or a line and types into it.
  void TypeInto(QWidget* control, const QString& text) {
    FocusOn(control);
    Click(Qt::Key_A, Qt::ControlModifier);
    Click(Qt::Key_Backspace);
    Type(text);
  }
  // The list of offers under a field's line.
  QAbstractItemView* OffersOf(const char* field) const {
    const auto* completer = Get<QWidget>(field)->findChild<QCompleter*>();
    if (completer == nullptr) ADD_FAILURE() << field << " offers nothing";
    return completer == nullptr ? nullptr : completer->popup();
  }
  // The offers shown, best first.
  QStringList Offered(const char* field) const {
    QStringList texts;
    const QAbstractItemView* offers = OffersOf(field);
    if (offers == nullptr || !offers->isVisible()) return texts;
    for (int row = 0; row < offers->model()->rowCount(); ++row)
      texts << offers->model()->index(row, 0).data().toString();
    return texts;
  }
  // Types into the holidays' line and picks the offer `down` steps into those shown.
  void TypeAndPickHoliday(const QString& text, int down = 1) {
    auto* codes = Get<QLineEdit>("holidayCodes");
    FocusOn(codes);
    Click(Qt::Key_End);
    Type(text);
    QAbstractItemView* offers = OffersOf("holidays");
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([offers] { return offers->isVisible(); })) << text.toStdString();
    for (int i = 0; i < down; ++i) QTest::keyClick(offers, Qt::Key_Down);
    QTest::keyClick(offers, Qt::Key_Return);
  }
  // Picks the item whose text starts so with the arrow keys, as a user would.
  void PickStarting(QComboBox* list, const QString& start) {
    FocusOn(list);
    Click(Qt::Key_Home);
    for (int i = 0; i < list->count() && !list->currentText().startsWith(start); ++i) Click(Qt::Key_Down);
    ASSERT_TRUE(list->currentText().startsWith(start)) << start.toStdString();
  }
  void Press(QWidget* control, int key, int times = 1) {
    FocusOn(control);
    for (int i = 0; i < times; ++i) Click(key);
  }
  // A click on the box itself.
  static void Tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

  mwv::PlannerOptions shown;
  std::vector<std::string> problems;  // the check's answers, in turn; then it passes
  std::vector<mwv::PlannerOptions> checked;
  FakeColourDialog colourDialog;
  FakeDatesFilePicker filePicker;
  mwv::testing_support::FakeDialogs dialogs;
  std::vector<QColor> customColours;
  // The page preview, drawn by the PDF module, for the tests that ask for it.
  bool withPreview = false;
  mwv::PosixDatesFileReader datesFiles;
  mwv::PdfPagePreview preview{mwv::LoadPdfRenderer, {datesFiles, MWV_HOLIDAY_DATA}};
  std::unique_ptr<PlannerOptionsDialog> dialog_;
};

// --- Every control sets its option, and only it ---

struct ControlCase {
  const char* name;
  std::function<void(OptionsDialogTest&)> act;
  std::function<void(mwv::PlannerOptions&)> expect;  // the change to the options shown
  std::function<void(mwv::PlannerOptions&)> before = [](mwv::PlannerOptions&) {};
};

class ControlTest : public OptionsDialogTest {
 public:
  void Run(const ControlCase& c) {
    c.before(shown);
    Open();
    // What the page preview will follow: a field tells of each change the user makes.
    int changes = 0;
    for (OptionField* field : dialog_->findChildren<OptionField*>()) {
      QObject::connect(field, &OptionField::changed, dialog_.get(), [&changes] { ++changes; });
    }
    c.act(*this);
    mwv::PlannerOptions expected = shown;
    c.expect(expected);
    EXPECT_EQ(dialog_->ReadOptions(), expected) << c.name;
    if (expected != shown) {
      EXPECT_GT(changes, 0) << c.name;
    } else {
      EXPECT_EQ(changes, 0) << c.name;
    }
  }
};

TEST_F(ControlTest, EveryControlSetsItsOptionAndNoOther) {
  const std::vector<ControlCase> cases{
      {"a language typed as its tag", [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("languageList"), "de"); },
       [](mwv::PlannerOptions& o) { o.sources.language = "de"; }},
      {"a language typed as its name",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("languageList"), "Deutsch"); },
       [](mwv::PlannerOptions& o) { o.sources.language = "de"; }},
      {"a language typed as its English name, in any case",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("languageList"), "GERMAN"); },
       [](mwv::PlannerOptions& o) { o.sources.language = "de"; }},
      {"a language typed without its accents",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("languageList"), "francais"); },
       [](mwv::PlannerOptions& o) { o.sources.language = "fr"; }},
      {"a language as its item",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("languageList"), "polski (pl)"); },
       [](mwv::PlannerOptions& o) { o.sources.language = "pl"; }},
      {"the built-in English picked back",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("languageList"), "en"); },
       [](mwv::PlannerOptions& o) { o.sources.language = ""; },
       [](mwv::PlannerOptions& o) { o.sources.language = "ja"; }},
      {"a start month", [](OptionsDialogTest& t) { t.Press(t.In<QComboBox>("startMonth"), Qt::Key_Down, 8); },
       [](mwv::PlannerOptions& o) { o.startMonth = 9; }},
      {"week numbers", [](OptionsDialogTest& t) { Tick(t.In<QCheckBox>("weekNumbers")); },
       [](mwv::PlannerOptions& o) { o.weekNumbers = true; }},
      {"highlighted days",
       [](OptionsDialogTest& t) {
         for (const int box : {0, 5, 6}) Tick(t.In<QCheckBox>("highlightDays", box));
       },
       [](mwv::PlannerOptions& o) {
         o.highlightDays = Days({6, 7});
       }},
      {"the highlight colour",
       [](OptionsDialogTest& t) {
         t.colourDialog.answer = QColor(255, 0, 0);
         QTest::mouseClick(t.In<QPushButton>("colour"), Qt::LeftButton);
       },
       [](mwv::PlannerOptions& o) { o.colour = kRedRgb; }},
      {"a highlight colour cancelled",
       [](OptionsDialogTest& t) { QTest::mouseClick(t.In<QPushButton>("colour"), Qt::LeftButton); },
       [](mwv::PlannerOptions&) {}},
      {"the dates colour ticked", [](OptionsDialogTest& t) { Tick(t.In<QCheckBox>("datesColour")); },
       [](mwv::PlannerOptions& o) { o.datesColour = DatesColourField::kFirstColour; }},
      {"the dates colour picked",
       [](OptionsDialogTest& t) {
         Tick(t.In<QCheckBox>("datesColour"));
         t.colourDialog.answer = QColor(0xFF, 0xD7, 0x00);
         QTest::mouseClick(t.In<QPushButton>("datesColour"), Qt::LeftButton);
       },
       [](mwv::PlannerOptions& o) { o.datesColour = kGoldRgb; }},
      {"the dates colour unticked", [](OptionsDialogTest& t) { Tick(t.In<QCheckBox>("datesColour")); },
       [](mwv::PlannerOptions& o) { o.datesColour.reset(); }, [](mwv::PlannerOptions& o) { o.datesColour = kGoldRgb; }},
      {"dates files added, each once",
       [](OptionsDialogTest& t) {
         t.filePicker.answer = {QStringLiteral("/d/a.ics"), QStringLiteral("/d/b.txt")};
         QTest::mouseClick(t.Get<QPushButton>("addDatesFiles"), Qt::LeftButton);
         t.filePicker.answer = {QStringLiteral("/d/b.txt"), QStringLiteral("/d/c.txt")};
         QTest::mouseClick(t.Get<QPushButton>("addDatesFiles"), Qt::LeftButton);
       },
       [](mwv::PlannerOptions& o) {
         o.sources.datesFiles = {"/d/x.ics", "/d/a.ics", "/d/b.txt", "/d/c.txt"};
       },
       [](mwv::PlannerOptions& o) { o.sources.datesFiles = {"/d/x.ics"}; }},
      {"a dates file removed",
       [](OptionsDialogTest& t) {
         QListWidget* files = t.Get<QListWidget>("datesFileList");
         files->setCurrentRow(1);
         QTest::mouseClick(t.Get<QPushButton>("removeDatesFiles"), Qt::LeftButton);
       },
       [](mwv::PlannerOptions& o) {
         o.sources.datesFiles = {"/d/a.ics", "/d/c.txt"};
       },
       [](mwv::PlannerOptions& o) {
         o.sources.datesFiles = {"/d/a.ics", "/d/b.txt", "/d/c.txt"};
       }},
      {"holiday codes typed, in either case",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QLineEdit>("holidayCodes"), "de-by, AT"); },
       [](mwv::PlannerOptions& o) {
         o.sources.holidayCodes = {"DE-BY", "AT"};
       }},
      {"names typed whole, and a code twice once",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QLineEdit>("holidayCodes"), "bayern,Austria, de-by,,"); },
       [](mwv::PlannerOptions& o) {
         o.sources.holidayCodes = {"DE-BY", "AT"};
       }},
      {"countries by their own names, accents aside",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QLineEdit>("holidayCodes"), "Deutschland, osterreich"); },
       [](mwv::PlannerOptions& o) {
         o.sources.holidayCodes = {"DE", "AT"};
       }},
      {"a code no region has, kept for OK to name",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QLineEdit>("holidayCodes"), "AT, Bavaria"); },
       [](mwv::PlannerOptions& o) {
         o.sources.holidayCodes = {"AT", "Bavaria"};
       }},
      {"regions found by part of their names, one after another",
       [](OptionsDialogTest& t) {
         t.TypeAndPickHoliday(QStringLiteral("ayer"));
         t.TypeAndPickHoliday(QStringLiteral("scot"), 2);  // after Nova Scotia
         EXPECT_EQ(t.Get<QLineEdit>("holidayCodes")->text(), "DE-BY, GB-SCT, ");
       },
       [](mwv::PlannerOptions& o) {
         o.sources.holidayCodes = {"DE-BY", "GB-SCT"};
       }},
      {"a region found by its code after one typed",
       [](OptionsDialogTest& t) {
         t.TypeInto(t.Get<QLineEdit>("holidayCodes"), "AT,");
         t.TypeAndPickHoliday(QStringLiteral("DE-B"), 2);  // DE-BB, DE-BE, DE-BW, DE-BY...
         EXPECT_EQ(t.Get<QLineEdit>("holidayCodes")->text(), "AT, DE-BE, ");
       },
       [](mwv::PlannerOptions& o) {
         o.sources.holidayCodes = {"AT", "DE-BE"};
       }},
      {"the holidays emptied", [](OptionsDialogTest& t) { t.TypeInto(t.Get<QLineEdit>("holidayCodes"), ""); },
       [](mwv::PlannerOptions& o) { o.sources.holidayCodes = {}; },
       [](mwv::PlannerOptions& o) { o.sources.holidayCodes = {"DE"}; }},
      {"holiday types",
       [](OptionsDialogTest& t) {
         Tick(t.In<QCheckBox>("holidayTypes", 1));
         Tick(t.In<QCheckBox>("holidayTypes", 4));
       },
       [](mwv::PlannerOptions& o) {
         o.sources.holidayTypes = mwv::HolidayTypes().With(mwv::HolidayType::Public).With(mwv::HolidayType::Observance);
       }},
      {"a time zone typed", [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("timeZoneList"), "Asia/Tokyo"); },
       [](mwv::PlannerOptions& o) { o.sources.timeZone = "Asia/Tokyo"; }},
      {"a time zone found by part of its name",
       [](OptionsDialogTest& t) {
         QComboBox* zones = t.Get<QComboBox>("timeZoneList");
         t.TypeInto(zones, "Berlin");
         QAbstractItemView* offers = t.OffersOf("timeZone");
         ASSERT_TRUE(QTest::qWaitFor([offers] { return offers->isVisible(); }));
         QTest::keyClick(offers, Qt::Key_Down);
         QTest::keyClick(offers, Qt::Key_Return);
       },
       [](mwv::PlannerOptions& o) { o.sources.timeZone = "Europe/Berlin"; }},
      {"the time zone emptied is the system's",
       [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("timeZoneList"), ""); },
       [](mwv::PlannerOptions& o) { o.sources.timeZone = ""; },
       [](mwv::PlannerOptions& o) { o.sources.timeZone = "Europe/Berlin"; }},
      {"a paper page", [](OptionsDialogTest& t) { t.PickStarting(t.Get<QComboBox>("pageList"), "letter "); },
       [](mwv::PlannerOptions& o) { o.page = "letter"; }},
      {"a tablet's page", [](OptionsDialogTest& t) { t.PickStarting(t.Get<QComboBox>("pageList"), "remarkable "); },
       [](mwv::PlannerOptions& o) { o.page = "remarkable"; }},
      {"a page of one's own",
       [](OptionsDialogTest& t) {
         t.Press(t.Get<QComboBox>("pageList"), Qt::Key_End);
         for (const auto& [side, text] : {std::pair{"pageWidth", "148"}, std::pair{"pageHeight", "210"}}) {
           t.FocusOn(t.Get<QDoubleSpinBox>(side));
           Click(Qt::Key_A, Qt::ControlModifier);
           Type(QString::fromLatin1(text));
         }
       },
       [](mwv::PlannerOptions& o) { o.page = "148x210mm"; }},
      {"the paper", [](OptionsDialogTest& t) { t.Press(t.In<QComboBox>("paper"), Qt::Key_Down); },
       [](mwv::PlannerOptions& o) { o.pdf.paper = mwv::PdfPaper::Dotted; }},
      {"kinds of pages", [](OptionsDialogTest& t) { Tick(t.In<QCheckBox>("pages", 2)); },
       [](mwv::PlannerOptions& o) {
         o.pdf.pages = {};
         for (const auto kind : {mwv::PdfPageKind::Year, mwv::PdfPageKind::Month, mwv::PdfPageKind::Day}) {
           o.pdf.pages.Add(kind);
         }
       }},
      {"the week start", [](OptionsDialogTest& t) { t.Press(t.In<QComboBox>("weekStart"), Qt::Key_End); },
       [](mwv::PlannerOptions& o) { o.weekStart = 7; }},
      {"the language's week start picked back",
       [](OptionsDialogTest& t) { t.Press(t.In<QComboBox>("weekStart"), Qt::Key_Home); },
       [](mwv::PlannerOptions& o) { o.weekStart.reset(); }, [](mwv::PlannerOptions& o) { o.weekStart = 3; }},
      {"no schedule", [](OptionsDialogTest& t) { Tick(t.In<QCheckBox>("hours")); },
       [](mwv::PlannerOptions& o) { o.pdf.hours.shown = false; }},
      {"hours past midnight",
       [](OptionsDialogTest& t) {
         t.TypeInto(t.Get<QSpinBox>("hoursFrom"), "20");
         t.TypeInto(t.Get<QSpinBox>("hoursTo"), "4");
       },
       [](mwv::PlannerOptions& o) {
         o.pdf.hours.from = 20;
         o.pdf.hours.to = 4;
       }},
      {"a schedule again", [](OptionsDialogTest& t) { Tick(t.In<QCheckBox>("hours")); },
       [](mwv::PlannerOptions& o) { o.pdf.hours.shown = true; },
       [](mwv::PlannerOptions& o) {
         o.pdf.hours = {false, 9, 17, 30};
       }},
      {"the slot", [](OptionsDialogTest& t) { t.Press(t.In<QComboBox>("slot"), Qt::Key_Down); },
       [](mwv::PlannerOptions& o) { o.pdf.hours.slotMinutes = 60; }},
      {"the clock", [](OptionsDialogTest& t) { t.Press(t.In<QComboBox>("clock"), Qt::Key_Down); },
       [](mwv::PlannerOptions& o) { o.pdf.clock = mwv::PdfClock::TwelveHour; }},
      {"the language's clock picked back",
       [](OptionsDialogTest& t) { t.Press(t.In<QComboBox>("clock"), Qt::Key_Home); },
       [](mwv::PlannerOptions& o) { o.pdf.clock = mwv::PdfClock::Language; },
       [](mwv::PlannerOptions& o) { o.pdf.clock = mwv::PdfClock::TwentyFourHour; }},
      {"notes pages", [](OptionsDialogTest& t) { t.TypeInto(t.In<QSpinBox>("notes"), "12"); },
       [](mwv::PlannerOptions& o) { o.pdf.notesPages = 12; }},
      {"more notes pages than there may be, kept as typed for OK to name",
       [](OptionsDialogTest& t) {
         t.TypeInto(t.In<QSpinBox>("notes"), "5000");
         Click(Qt::Key_Tab);
       },
       [](mwv::PlannerOptions& o) { o.pdf.notesPages = 5000; }},
      {"a page's side out of bounds, kept as typed",
       [](OptionsDialogTest& t) {
         t.Press(t.Get<QComboBox>("pageList"), Qt::Key_End);
         t.FocusOn(t.Get<QDoubleSpinBox>("pageWidth"));
         Click(Qt::Key_A, Qt::ControlModifier);
         Type(QStringLiteral("101"));
         Click(Qt::Key_Tab);
       },
       [](mwv::PlannerOptions& o) { o.page = "101x297mm"; }},
      {"the left hand", [](OptionsDialogTest& t) { Tick(t.In<QCheckBox>("leftHanded")); },
       [](mwv::PlannerOptions& o) { o.pdf.leftHanded = true; }},
  };
  for (const ControlCase& c : cases) {
    shown = {};
    colourDialog = {};
    filePicker = {};
    Run(c);
  }
}

TEST_F(OptionsDialogTest, TheColourDialogOpensOnTheColourWithTheButtonFaceFirstAmongTheCustomOnes) {
  shown.colour = kGoldRgb;
  Open();
  QTest::mouseClick(In<QPushButton>("colour"), Qt::LeftButton);
  EXPECT_EQ(colourDialog.start, QColor(0xFF, 0xD7, 0x00));
  EXPECT_THAT(colourDialog.customsOnOpening, ElementsAre(QColor(212, 208, 200)));
  EXPECT_FALSE(In<QPushButton>("datesColour")->isEnabled()) << "until the dates colour is ticked";
}

// What the dialog opens with is what it reads back, and shows.
TEST_F(OptionsDialogTest, OpensWithTheOptionsItIsGiven) {
  shown.sources = {"de", {"/d/a.ics", "/d/b.txt"}, "Asia/Tokyo", {}, {}};
  shown.startMonth = 9;
  shown.weekNumbers = true;
  shown.highlightDays = Days({2, 4});
  shown.colour = kGoldRgb;
  shown.datesColour = kRedRgb;
  shown.page = "150.5x200mm";
  shown.pdf.paper = mwv::PdfPaper::Grid;
  shown.pdf.pages = {};
  shown.pdf.pages.Add(mwv::PdfPageKind::Day);
  shown.sources.holidayCodes = {"DE-BY", "AT"};
  shown.sources.holidayTypes = mwv::HolidayTypes().With(mwv::HolidayType::School);
  shown.weekStart = 7;
  shown.pdf.hours = {false, 20, 4, 15};
  shown.pdf.clock = mwv::PdfClock::TwentyFourHour;
  shown.pdf.notesPages = 20;
  shown.pdf.leftHanded = true;
  Open();
  EXPECT_EQ(dialog_->ReadOptions(), shown);
  EXPECT_EQ(Get<QLineEdit>("holidayCodes")->text(), "DE-BY, AT");
  EXPECT_FALSE(Get<QSpinBox>("hoursFrom")->isEnabled()) << "no schedule";
  EXPECT_EQ(Get<QSpinBox>("hoursFrom")->value(), 20);
  EXPECT_EQ(In<QComboBox>("slot")->currentText(), "15 minutes");
  EXPECT_EQ(In<QComboBox>("clock")->currentText(), "24 hours (14)");
  EXPECT_EQ(In<QSpinBox>("notes")->value(), 20);
  EXPECT_EQ(Get<QComboBox>("languageList")->currentText(), "Deutsch (de)");
  EXPECT_EQ(In<QComboBox>("startMonth")->currentText(), "September");
  EXPECT_EQ(Get<QComboBox>("timeZoneList")->currentText(), "Asia/Tokyo");
  EXPECT_EQ(Get<QComboBox>("pageList")->currentText(), "Own size");
  EXPECT_DOUBLE_EQ(Get<QDoubleSpinBox>("pageWidth")->value(), 150.5);
  EXPECT_TRUE(Get<QDoubleSpinBox>("pageWidth")->isEnabled());
  EXPECT_EQ(In<QPushButton>("colour")->text(), "#FFD700");
  EXPECT_EQ(In<QComboBox>("weekStart")->currentText(), "Sunday");

  // A tag the list does not hold is shown as it was typed.
  shown = {};
  shown.sources.language = "pt-PT";
  Open();
  EXPECT_EQ(Get<QComboBox>("languageList")->currentText(), "pt-PT");
  EXPECT_EQ(dialog_->ReadOptions().sources.language, "pt-PT");
  EXPECT_EQ(Get<QComboBox>("timeZoneList")->currentIndex(), 0) << "the system's zone";
  EXPECT_THAT(Get<QComboBox>("timeZoneList")->currentText().toStdString(), testing::StartsWith("System zone"));
  EXPECT_FALSE(Get<QDoubleSpinBox>("pageWidth")->isEnabled()) << "A4 is no size of one's own";
  EXPECT_EQ(In<QComboBox>("weekStart")->currentText(), "The language's first day");
  EXPECT_EQ(In<QComboBox>("clock")->currentText(), "The language's own");
  EXPECT_EQ(dialog_->ReadOptions().pdf.hours, mwv::PdfHours{}) << "7 to 22 in half hours, as the command line has it";
}

// The sides show the page picked, and a size of one's own starts from them;
// the left hand on paper is noted as the command line notes it.
TEST_F(OptionsDialogTest, TheSidesFollowThePagePickedAndTheLeftHandOnPaperIsNoted) {
  Open();
  auto* width = Get<QDoubleSpinBox>("pageWidth");
  auto* height = Get<QDoubleSpinBox>("pageHeight");
  EXPECT_DOUBLE_EQ(width->value(), 210);
  PickStarting(Get<QComboBox>("pageList"), "a5 ");
  EXPECT_NEAR(width->value(), 148, 0.05);
  EXPECT_NEAR(height->value(), 210, 0.05);
  Press(Get<QComboBox>("pageList"), Qt::Key_End);
  EXPECT_EQ(Get<QComboBox>("pageList")->currentText(), "Own size");
  EXPECT_TRUE(width->isEnabled());
  EXPECT_EQ(dialog_->ReadOptions().page, "148x210mm");

  auto* note = Get<QWidget>("leftHanded")->findChild<QLabel*>(QStringLiteral("note"));
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isVisibleTo(dialog_.get()));
  Tick(In<QCheckBox>("leftHanded"));
  EXPECT_TRUE(note->isVisibleTo(dialog_.get()));
  EXPECT_EQ(note->text().toStdString(),
            "Left-handed: paper has no toolbar to keep clear; only the tabs go on the left");
  PickStarting(Get<QComboBox>("pageList"), "remarkable ");
  EXPECT_FALSE(note->isVisibleTo(dialog_.get())) << "a tablet has a toolbar to keep clear";
}

// The program offers the languages once the dialog is on the screen: what
// the list shows, holds typed or has selected stays as it was.
TEST_F(OptionsDialogTest, LanguagesOfferedLaterLeaveTheListAsItWas) {
  OptionsDialogLists noLanguages = Lists();
  noLanguages.languages.clear();
  Open(mwv::OutputFormat::Pdf, noLanguages);
  QComboBox* list = Get<QComboBox>("languageList");
  ASSERT_EQ(Focus(), list) << "the first field has the focus";
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->lineEdit()->selectedText(), "English (en)");
  dialog_->OfferLanguages(Lists().languages);
  EXPECT_EQ(list->count(), static_cast<int>(Lists().languages.size())) << "ICU's English is the built-in one";
  EXPECT_EQ(list->currentText(), "English (en)");
  EXPECT_EQ(list->lineEdit()->selectedText(), "English (en)") << "so typing replaces it";
  Type(QStringLiteral("Deutsch"));
  EXPECT_EQ(dialog_->ReadOptions().sources.language, "de");

  Open(mwv::OutputFormat::Pdf, noLanguages);
  TypeInto(Get<QComboBox>("languageList"), "de");
  dialog_->OfferLanguages(Lists().languages);
  EXPECT_EQ(Get<QComboBox>("languageList")->currentText(), "de") << "typed before they came";
}

// --- Labels, accelerators and Tab ---

// Each format's dialog offers the options that change its file.
TEST_F(OptionsDialogTest, TheRowsOfTheFormatEachWithItsLabelInReadingOrder) {
  const std::vector<std::string> sources{"datesFiles", "holidays", "holidayTypes", "timeZone"};
  const std::vector<std::string> pdf{"page", "paper", "pages", "weekStart", "hours",
                                     "slot", "clock", "notes", "leftHanded"};
  const std::vector<std::pair<mwv::OutputFormat, std::vector<std::string>>> cases{
      {mwv::OutputFormat::MindMap, {"language", "startMonth", "weekNumbers", "highlightDays", "colour", "datesColour"}},
      {mwv::OutputFormat::Pdf, {"language", "startMonth", "weekNumbers", "highlightDays", "colour", "datesColour"}},
      // OPML marks no day; Markdown and Org mark them without a colour; the
      // date tree's headlines are Org's own.
      {mwv::OutputFormat::Opml, {"language", "startMonth", "weekNumbers"}},
      {mwv::OutputFormat::Markdown, {"language", "startMonth", "weekNumbers", "highlightDays", "datesColour"}},
      {mwv::OutputFormat::OrgOutline, {"language", "startMonth", "weekNumbers", "highlightDays", "datesColour"}},
      {mwv::OutputFormat::OrgDateTree, {"language", "startMonth"}},
  };
  withPreview = true;
  for (const auto& [format, planner] : cases) {
    Open(format);
    EXPECT_EQ(dialog_->findChild<PagePreview*>() != nullptr, format == mwv::OutputFormat::Pdf) << "a PDF's alone";
    EXPECT_EQ(dialog_->windowTitle(), "Planner options");
    std::vector<std::string> expected = planner;
    expected.insert(expected.end(), sources.begin(), sources.end());
    if (format == mwv::OutputFormat::Pdf) expected.insert(expected.end(), pdf.begin(), pdf.end());
    std::vector<std::string> rows;
    int lastTop = -1;
    std::set<QChar> letters;
    for (QLabel* label : dialog_->findChildren<QLabel*>()) {
      if (label->buddy() == nullptr) continue;
      const QWidget* field = label->buddy();
      while (field != nullptr && qobject_cast<const OptionField*>(field) == nullptr) field = field->parentWidget();
      const qsizetype amp = label->text().indexOf('&');
      ASSERT_GE(amp, 0) << label->text().toStdString();
      if (field == nullptr) {
        // The preview's heading, beside the options.
        EXPECT_EQ(label->buddy()->objectName(), "previewPage") << label->text().toStdString();
        EXPECT_TRUE(letters.insert(label->text().at(amp + 1).toLower()).second) << "the preview shares its letter";
        continue;
      }
      rows.push_back(field->objectName().toStdString());
      const int top = field->mapTo(dialog_.get(), QPoint(0, 0)).y();
      EXPECT_GT(top, lastTop) << rows.back() << " lies below the row before it";
      lastTop = top;
      EXPECT_LE(std::abs(label->mapTo(dialog_.get(), QPoint(0, 0)).y() - top), 8) << rows.back() << " beside its label";
      EXPECT_TRUE(letters.insert(label->text().at(amp + 1).toLower()).second) << rows.back() << " shares its letter";
    }
    EXPECT_EQ(rows, expected);
    for (const char* button : {"addDatesFiles", "removeDatesFiles"}) {
      const QString text = Get<QPushButton>(button)->text();
      EXPECT_TRUE(letters.insert(text.at(text.indexOf('&') + 1).toLower()).second) << button;
    }
  }
}

TEST_F(OptionsDialogTest, AltAndALabelsLetterGoesToItsFieldChangingNothingAndTabFollowsTheRows) {
  withPreview = true;
  Open();
  for (QLabel* label : dialog_->findChildren<QLabel*>()) {
    if (label->buddy() == nullptr) continue;
    const qsizetype amp = label->text().indexOf('&');
    FocusOn(Get<QPushButton>("cancel"));
    Click(Qt::Key_A + (label->text().at(amp + 1).toUpper().unicode() - 'A'), Qt::AltModifier);
    EXPECT_EQ(Focus(), label->buddy()) << label->text().toStdString();
    // Qt's own label clicks a button buddy a moment later.
    QTest::qWait(150);
    EXPECT_EQ(dialog_->ReadOptions(), shown) << label->text().toStdString() << " changed an option";
  }

  // Tab from the first field to Cancel: each field's controls in turn, those
  // disabled passed by.
  FocusOn(Get<QComboBox>("languageList"));
  std::vector<std::string> visited;
  for (int i = 0; i < 40 && Focus() != Get<QPushButton>("cancel"); ++i) {
    const QWidget* field = Focus();
    while (field != nullptr && qobject_cast<const OptionField*>(field) == nullptr && field != dialog_.get()) {
      field = field->parentWidget();
    }
    const std::string name =
        field == dialog_.get() ? Focus()->objectName().toStdString() : field->objectName().toStdString();
    if (visited.empty() || visited.back() != name) visited.push_back(name);
    Click(Qt::Key_Tab);
  }
  EXPECT_EQ(visited,
            (std::vector<std::string>{
                "language", "startMonth",   "weekNumbers", "highlightDays", "colour",     "datesColour", "datesFiles",
                "holidays", "holidayTypes", "timeZone",    "page",          "paper",      "pages",       "weekStart",
                "hours",    "slot",         "clock",       "notes",         "leftHanded", "previewPage", "ok"}));
}

// --- Pickers that find what people type ---

// The first offer for what is typed: the exact code first, then names in the
// language itself, the desktop's (English here) and English, case and
// accents aside; holidays by their countries' names likewise.
TEST_F(OptionsDialogTest, ThePickersOfferFirstWhatIsMeant) {
  struct Case {
    const char* field;
    const char* control;
    const char* typed;
    const char* first;
  };
  const Case cases[] = {
      {"language", "languageList", "de", "Deutsch (de)"},  // not Chimakonde (kde)
      {"language", "languageList", "Deutsch", "Deutsch (de)"},
      {"language", "languageList", "german", "Deutsch (de)"},
      {"language", "languageList", "GERMAN", "Deutsch (de)"},
      {"language", "languageList", "francais", "Français (fr)"},
      {"language", "languageList", "French", "Français (fr)"},
      {"language", "languageList", "he", "עברית (he)"},
      {"language", "languageList", "hebrew", "עברית (he)"},
      {"language", "languageList", "ja", "日本語 (ja)"},
      {"holidays", "holidayCodes", "de", "Germany (DE)"},
      {"holidays", "holidayCodes", "deutschland", "Germany (DE)"},
      {"holidays", "holidayCodes", "osterreich", "Austria (AT)"},
      {"holidays", "holidayCodes", "germany", "Germany (DE)"},
      {"holidays", "holidayCodes", "de-by", "Bayern (DE-BY)"},
      {"holidays", "holidayCodes", "bay", "Bayern (DE-BY)"},
      {"timeZone", "timeZoneList", "berlin", "Europe/Berlin"},
  };
  Open();
  for (const Case& c : cases) {
    TypeInto(Get<QWidget>(c.control), QString::fromLatin1(c.typed));
    QAbstractItemView* offers = OffersOf(c.field);
    ASSERT_TRUE(QTest::qWaitFor([offers] { return offers->isVisible(); })) << c.typed;
    const QStringList offered = Offered(c.field);
    ASSERT_FALSE(offered.isEmpty()) << c.typed;
    EXPECT_EQ(offered.front().toStdString(), c.first) << c.typed;
    QTest::keyClick(offers, Qt::Key_Escape);
  }
}

// The ranking on its own: an exact code, a whole name, a code or a word that
// starts so, then anything that holds it; each in the list's order.
TEST(OfferIndex, RanksExactCodesFirstThenNamesThenStartsThenInsides) {
  OfferIndex index;
  for (const Offer& offer : std::vector<Offer>{{"Chimakonde (kde)", "kde", {"Chimakonde", "Makonde"}},
                                               {"Dansk (da)", "da", {"Dansk", "Danish"}},
                                               {"Deutsch (de)", "de", {"Deutsch", "German"}},
                                               {"Sardu (sc)", "sc", {"Sardu", "Sardinian"}},
                                               {"Dé (xx)", "xx", {"Dé"}}}) {
    index.Add(offer);
  }
  const auto first = [&index](const char* typed) {
    QStringList texts;
    for (const qsizetype offer : index.Matching(QString::fromUtf8(typed))) texts << index.At(offer).code;
    return texts.join(',').toStdString();
  };
  EXPECT_EQ(first("de"), "de,xx,kde") << "its code, then a whole name without its accent, then inside";
  EXPECT_EQ(first("DA"), "da") << "in any case";
  EXPECT_EQ(first("an"), "da,de,sc") << "Danish, German and Sardinian hold it";
  EXPECT_EQ(first("germ"), "de");
  EXPECT_EQ(first("kon"), "kde") << "a word of a name";
  EXPECT_EQ(first("  "), "");
  EXPECT_EQ(index.NamedWhole(QStringLiteral(" danish ")), 1);
  EXPECT_EQ(index.NamedWhole(QStringLiteral("Dansk (da)")), 1);
  EXPECT_EQ(index.NamedWhole(QStringLiteral("dan")), -1) << "a part is no name";
}

// --- On small screens ---

// Run by CTest on a 1024 x 600 screen and at 200% on 1366 x 768 too: the
// dialog fits the screen, and Tab brings every control into sight, its
// centre on the screen and, in the scrolling options, in their view.
TEST_F(OptionsDialogTest, FitsTheScreenAndTabShowsEveryControl) {
  withPreview = true;
  Open();
  const QRect screen = dialog_->screen()->availableGeometry();
  EXPECT_LE(dialog_->width(), screen.width());
  EXPECT_LE(dialog_->height(), screen.height());
  EXPECT_LE(dialog_->minimumSizeHint().height(), screen.height());
  const auto* scroll = Get<QScrollArea>("optionsScroll");
  FocusOn(Get<QComboBox>("languageList"));
  std::set<const QWidget*> seen;
  for (int i = 0; i < 60 && seen.insert(Focus()).second; ++i) {
    QWidget* control = Focus();
    const QPoint centre = control->mapToGlobal(control->rect().center());
    const std::string name =
        (control->objectName().isEmpty() ? control->parentWidget()->objectName() : control->objectName()).toStdString();
    EXPECT_TRUE(screen.contains(centre)) << name << " at " << centre.x() << "," << centre.y();
    if (scroll->widget()->isAncestorOf(control)) {
      const QRect view(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
      EXPECT_TRUE(view.contains(centre)) << name << " is out of the options' view";
    }
    Click(Qt::Key_Tab);
  }
  EXPECT_TRUE(seen.count(Get<QPushButton>("ok")) == 1 && seen.count(Get<QPushButton>("cancel")) == 1);
  EXPECT_TRUE(seen.count(In<QSpinBox>("notes")) == 1 && seen.count(In<QCheckBox>("leftHanded")) == 1);
}

// --- The page preview ---

// The preview's picture as it is now, or a null image.
QImage PreviewPicture(const PlannerOptionsDialog& dialog) {
  const auto* picture = dialog.findChild<QLabel*>(QStringLiteral("previewPicture"));
  return picture == nullptr ? QImage() : picture->pixmap().toImage();
}

// Drawn once the dialog is on the screen, then again after every change a
// field tells of, and for the other page the list offers.
TEST_F(OptionsDialogTest, ThePreviewFollowsEveryChange) {
  withPreview = true;
  Open();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !PreviewPicture(*dialog_).isNull(); })) << "drawn after the first paint";
  QImage before = PreviewPicture(*dialog_);
  const QSize a4 = before.size();
  const QSize box = dialog_->findChild<QLabel*>(QStringLiteral("previewPicture"))->size();
  EXPECT_TRUE(a4.width() == box.width() || a4.height() == box.height()) << "A4 fills its room one way";
  EXPECT_NEAR(double(a4.height()) / a4.width(), 297.0 / 210, 0.02) << "in its shape";
  const auto changed = [this, &before](const char* what) {
    const QImage now = PreviewPicture(*dialog_);
    EXPECT_FALSE(now.isNull()) << what;
    EXPECT_NE(now, before) << what;
    before = now;
  };
  Press(In<QComboBox>("paper"), Qt::Key_Down);
  changed("the paper");
  Tick(In<QCheckBox>("hours"));
  changed("no schedule");
  TypeInto(Get<QComboBox>("languageList"), "de");
  changed("a language typed");
  PickStarting(Get<QComboBox>("pageList"), "remarkable ");
  changed("a tablet");
  EXPECT_LT(double(PreviewPicture(*dialog_).height()) / PreviewPicture(*dialog_).width(),
            double(a4.height()) / a4.width())
      << "a tablet's page is wider than A4";
  Press(Get<QComboBox>("previewPage"), Qt::Key_Down);
  EXPECT_EQ(Get<QComboBox>("previewPage")->currentText(), "The page of this month (March)");
  changed("this month's page");
  EXPECT_THAT(Problems(), IsEmpty());

  // Options that make no planner show no page and say why; mended, it is back.
  for (int kind = 0; kind < 4; ++kind) Tick(In<QCheckBox>("pages", kind));
  EXPECT_TRUE(PreviewPicture(*dialog_).isNull());
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("at least one kind of page")));
  Tick(In<QCheckBox>("pages", 1));
  EXPECT_FALSE(PreviewPicture(*dialog_).isNull());
  EXPECT_THAT(Problems(), IsEmpty());
}

// The page grows with the dialog, keeping its shape, once the edge is let go.
TEST_F(OptionsDialogTest, ThePreviewGrowsWithTheDialog) {
  withPreview = true;
  Open();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !PreviewPicture(*dialog_).isNull(); }));
  const QSize before = PreviewPicture(*dialog_).size();
  dialog_->resize(dialog_->size() + QSize(300, 200));
  ASSERT_TRUE(QTest::qWaitFor([this, before] { return PreviewPicture(*dialog_).size() != before; }));
  const QSize after = PreviewPicture(*dialog_).size();
  EXPECT_GT(after.width(), before.width());
  EXPECT_GT(after.height(), before.height());
  EXPECT_NEAR(double(after.height()) / after.width(), 297.0 / 210, 0.02);
}

// What OK would refuse is named under the page, which is drawn without it.
TEST_F(OptionsDialogTest, ThePreviewNamesTheSourceItIsDrawnWithout) {
  withPreview = true;
  Open();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !PreviewPicture(*dialog_).isNull(); }));
  TypeInto(Get<QLineEdit>("holidayCodes"), "DE-BY, XX");
  EXPECT_FALSE(PreviewPicture(*dialog_).isNull());
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("no holidays for the code XX.")));
  EXPECT_THAT(checked, IsEmpty()) << "nothing is checked before OK";
}

// A dates file with a bad line leaves the others in the page: only it is
// left out, and every problem is listed under the page, each its own.
TEST_F(OptionsDialogTest, ABadDatesFileLeavesTheGoodOnesDatesInThePreview) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto write = [&folder](const char* name, const char* text) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  };
  const QString good = write("good.txt", "08-06 Dentist\n08-06 Birthday\n");
  const QString bad = write("bad.txt", "08-06 Party\nnot a date\n");
  const QString worse = write("worse.txt", "13-40 Nothing\n");
  withPreview = true;
  Open();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !PreviewPicture(*dialog_).isNull(); }));
  const QImage none = PreviewPicture(*dialog_);
  filePicker.answer = {good};
  QTest::mouseClick(Get<QPushButton>("addDatesFiles"), Qt::LeftButton);
  const QImage goodOnly = PreviewPicture(*dialog_);
  EXPECT_NE(goodOnly, none) << "the good file's dates are on the day page";
  EXPECT_THAT(Problems(), IsEmpty());

  filePicker.answer = {bad, worse};
  QTest::mouseClick(Get<QPushButton>("addDatesFiles"), Qt::LeftButton);
  EXPECT_EQ(PreviewPicture(*dialog_), goodOnly) << "the bad files alone are left out";
  EXPECT_THAT(Problems(),
              ElementsAre(HasSubstr(bad.toStdString() + ", line 2"), HasSubstr(worse.toStdString() + ", line 1")));
  const auto* list = Get<QListWidget>("previewProblems");
  QTest::qWait(100);  // laid out, and the page drawn again for its smaller room
  ASSERT_TRUE(list->isVisible());
  const QRect page(Get<QLabel>("previewPicture")->mapTo(dialog_.get(), QPoint(0, 0)),
                   Get<QLabel>("previewPicture")->size());
  const QRect listed(list->mapTo(dialog_.get(), QPoint(0, 0)), list->size());
  EXPECT_FALSE(page.intersects(listed)) << "the list is below the page, never over it";
}

// --- OK and Cancel ---

TEST_F(OptionsDialogTest, OkIsCheckedAndAProblemKeepsTheDialogOpen) {
  problems = {"Cannot read the dates file /d/a.txt: line 2 is no date"};
  Open(mwv::OutputFormat::Markdown);
  TypeInto(Get<QComboBox>("languageList"), "de");
  Click(Qt::Key_Return);
  ASSERT_THAT(checked, SizeIs(1));
  EXPECT_EQ(checked[0].sources.language, "de");
  EXPECT_THAT(dialogs.errors, ElementsAre("Cannot read the dates file /d/a.txt: line 2 is no date"));
  EXPECT_TRUE(dialog_->isVisible()) << "open to mend it";

  Click(Qt::Key_Return);
  EXPECT_THAT(checked, SizeIs(2));
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_THAT(dialogs.errors, SizeIs(1));
}

TEST_F(OptionsDialogTest, EscCancelsWithoutACheck) {
  Open();
  TypeInto(Get<QComboBox>("languageList"), "de");
  EscapeFrom(*dialog_);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
  EXPECT_THAT(checked, IsEmpty());
}

// --- Keys ---

// Enter with the offers open picks one, the first unless another is marked,
// and writes nothing; Enter again confirms.
TEST_F(OptionsDialogTest, EnterWithTheOffersOpenPicksAndEnterAgainConfirms) {
  struct Case {
    const char* field;
    QWidget* (*control)(OptionsDialogTest&);
    const char* typed;
    int down;  // arrow steps into the offers before Enter
    std::function<bool(const mwv::PlannerOptions&)> picked;
  };
  const std::vector<Case> cases{
      {"language", [](OptionsDialogTest& t) -> QWidget* { return t.Get<QComboBox>("languageList"); }, "de", 0,
       [](const mwv::PlannerOptions& o) { return o.sources.language == "de"; }},
      {"language", [](OptionsDialogTest& t) -> QWidget* { return t.Get<QComboBox>("languageList"); }, "francais", 1,
       [](const mwv::PlannerOptions& o) { return o.sources.language == "fr"; }},
      {"holidays", [](OptionsDialogTest& t) -> QWidget* { return t.Get<QLineEdit>("holidayCodes"); }, "bay", 0,
       [](const mwv::PlannerOptions& o) { return o.sources.holidayCodes == std::vector<std::string>{"DE-BY"}; }},
      {"timeZone", [](OptionsDialogTest& t) -> QWidget* { return t.Get<QComboBox>("timeZoneList"); }, "Berlin", 0,
       [](const mwv::PlannerOptions& o) { return o.sources.timeZone == "Europe/Berlin"; }},
  };
  for (const Case& c : cases) {
    checked.clear();
    Open();
    TypeInto(c.control(*this), QString::fromLatin1(c.typed));
    QAbstractItemView* offers = OffersOf(c.field);
    ASSERT_TRUE(QTest::qWaitFor([offers] { return offers->isVisible(); })) << c.typed;
    for (int i = 0; i < c.down; ++i) QTest::keyClick(offers, Qt::Key_Down);
    QTest::keyClick(offers, Qt::Key_Return);
    EXPECT_FALSE(offers->isVisible()) << c.typed;
    EXPECT_TRUE(dialog_->isVisible()) << c.typed << ": Enter in an open list only picks";
    EXPECT_THAT(checked, IsEmpty()) << c.typed;
    EXPECT_TRUE(c.picked(dialog_->ReadOptions())) << c.typed;
    Click(Qt::Key_Return);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted) << c.typed;
    ASSERT_THAT(checked, SizeIs(1)) << c.typed;
    EXPECT_TRUE(c.picked(checked[0])) << c.typed;
  }
}

// With no list open, Enter confirms from every control alike, buttons of a
// field and tick boxes among them, and changes nothing on its way.
TEST_F(OptionsDialogTest, EnterWithNoListOpenConfirmsFromEveryControl) {
  withPreview = true;
  Open();
  // What Tab stops at: a list's line is its list's.
  const auto IsStop = [this](const QWidget* control) {
    return control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) != 0 && control->focusProxy() == nullptr &&
           control->isVisibleTo(dialog_.get()) && control->window() == dialog_.get();
  };
  std::vector<QWidget*> stops;
  for (QWidget* control = Get<QComboBox>("languageList"); control != Get<QPushButton>("ok") && stops.size() < 60;
       control = control->nextInFocusChain()) {
    if (IsStop(control)) stops.push_back(control);
  }
  ASSERT_GT(stops.size(), 25u);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    checked.clear();
    Open();
    // The same control in the dialog made afresh: the n-th of those.
    QWidget* control = Get<QComboBox>("languageList");
    for (std::size_t n = 0; n < i;) {
      control = control->nextInFocusChain();
      if (IsStop(control)) ++n;
    }
    const std::string name =
        (control->objectName().isEmpty() ? control->parentWidget()->objectName() : control->objectName())
            .toStdString() +
        " (" + control->metaObject()->className() + ")";
    FocusOn(control);
    Click(Qt::Key_Return);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted) << name;
    ASSERT_THAT(checked, SizeIs(1)) << name;
    EXPECT_EQ(checked[0], shown) << name;
    EXPECT_THAT(colourDialog.start, testing::Eq(QColor())) << name << " opened the colour dialog";
  }
}

// --- From the window's Generate, with the real dialog ---

class WindowOptionsTest : public WindowTest {
 protected:
  WindowOptionsTest() { realOptionsDialog_ = true; }

  // Generate with the save dialog answering `name` and the type of
  // `format`; `act` is done in the options dialog once it is open.
  void Generate(mwv::OutputFormat format, const QString& name, const std::function<void(QDialog&)>& act) {
    const std::vector<mwv::OutputFormat> types = mwv::SaveDialogFormats();
    dialogs_.answer = folder_.filePath(name).toStdString();
    dialogs_.answerType = static_cast<int>(std::find(types.begin(), types.end(), format) - types.begin()) + 1;
    bool acted = false;
    QTimer::singleShot(0, window_.get(), [&] {
      QDialog* dialog = nullptr;
      const bool open = QTest::qWaitFor([&dialog] {
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return dialog != nullptr && dialog->objectName() == "PlannerOptions" && dialog->isActiveWindow();
      });
      if (!open) {
        ADD_FAILURE() << "no options dialog";
        if (dialog != nullptr) dialog->reject();
        return;
      }
      act(*dialog);
      acted = true;
    });
    FocusOn(Get<QWidget>("btnGenerate"));
    Click(Qt::Key_Return);
    EXPECT_TRUE(acted);
    // A window manager gives the window back its activation; offscreen has none.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  QByteArray Written(const QString& name) const {
    return QByteArray::fromStdString(mwv::testing_support::ReadFile(folder_.filePath(name).toStdString()));
  }
};

TEST_F(WindowOptionsTest, AltLTheTagAndEnterWriteAPlannerInThatLanguage) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  Generate(mwv::OutputFormat::Markdown, QStringLiteral("plan"), [](QDialog&) {
    Click(Qt::Key_L, Qt::AltModifier);
    Type(QStringLiteral("de"));
    Click(Qt::Key_Return);
  });
  const QByteArray markdown = Written(QStringLiteral("plan.md"));
  EXPECT_TRUE(markdown.startsWith("# Diary 2025\n\n## 2025 Januar\n\n- Mittwoch 1/1/2025\n"))
      << markdown.left(80).toStdString();
  EXPECT_TRUE(markdown.contains("- Freitag 3/1/2025\n"));
  EXPECT_THAT(dialogs_.messages,
              ElementsAre(folder_.filePath("plan.md").toStdString() + "\r\nhas been successfully written"));
}

TEST_F(WindowOptionsTest, CancelWritesNothingAndLeavesTheWindowAsItWas) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  const mwv::PlannerChoices before = window_->ReadChoices();
  const QString preview = SampleText();
  Generate(mwv::OutputFormat::Opml, QStringLiteral("plan"), [](QDialog& dialog) {
    Click(Qt::Key_L, Qt::AltModifier);
    Type(QStringLiteral("de"));
    EscapeFrom(dialog);
  });
  EXPECT_FALSE(QFileInfo::exists(folder_.filePath("plan.opml")));
  EXPECT_THAT(dialogs_.messages, IsEmpty());
  EXPECT_THAT(dialogs_.errors, IsEmpty());
  const mwv::PlannerChoices after = window_->ReadChoices();
  EXPECT_EQ(mwv::testing_support::CoreBytes(after, "/"), mwv::testing_support::CoreBytes(before, "/"));
  EXPECT_EQ(SampleText(), preview);

  // Nothing of the cancelled dialog is kept.
  Generate(mwv::OutputFormat::Opml, QStringLiteral("plan"), [](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QComboBox*>("languageList")->currentText(), "English (en)");
    dialog.reject();
  });
}

TEST_F(WindowOptionsTest, ADatesFileThatCannotBeReadIsNamedAndTheDialogStaysOpenToMendIt) {
  ASSERT_TRUE(folder_.isValid());
  const QString bad = folder_.filePath("dates.txt");
  {
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("08-06 Birthday\nnot a date\n");
  }
  filePicker_.answer = {bad};
  Show();
  Generate(mwv::OutputFormat::OrgOutline, QStringLiteral("plan"), [this, &bad](QDialog& dialog) {
    auto* files = dialog.findChild<QListWidget*>("datesFileList");
    Click(Qt::Key_A, Qt::AltModifier);  // Add...
    // A mnemonic clicks with an animation.
    ASSERT_TRUE(QTest::qWaitFor([files] { return files->count() == 1; }));
    Click(Qt::Key_Return);
    ASSERT_THAT(dialogs_.errors, SizeIs(1));
    EXPECT_THAT(dialogs_.errors[0], HasSubstr(bad.toStdString() + ", line 2"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath("plan.org"))) << "nothing is written";

    files->setCurrentRow(0);
    Click(Qt::Key_M, Qt::AltModifier);  // Remove
    ASSERT_TRUE(QTest::qWaitFor([files] { return files->count() == 0; }));
    Click(Qt::Key_Return);
  });
  EXPECT_TRUE(Written(QStringLiteral("plan.org")).startsWith("* Diary 2025"));
  EXPECT_THAT(dialogs_.errors, SizeIs(1));
}

TEST_F(WindowOptionsTest, AnUnknownHolidayCodeIsNamedAndTheDialogStaysOpenToMendIt) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  Generate(mwv::OutputFormat::Markdown, QStringLiteral("plan"), [this](QDialog& dialog) {
    Click(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(Focus(), dialog.findChild<QLineEdit*>("holidayCodes"));
    Type(QStringLiteral("de-by, xx-yy"));
    Click(Qt::Key_Return);
    EXPECT_THAT(dialogs_.errors, ElementsAre(HasSubstr("there are no holidays for the code XX-YY.")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath("plan.md"))) << "nothing is written";

    for (int i = 0; i < 5; ++i) Click(Qt::Key_Backspace);
    Click(Qt::Key_Return);
  });
  EXPECT_THAT(Written(QStringLiteral("plan.md")).toStdString(), HasSubstr("- **Monday 6/1/2025**\n  - Epiphany\n"));
  EXPECT_THAT(dialogs_.errors, SizeIs(1));
}

TEST_F(WindowOptionsTest, TheNextGenerateShowsTheLastOptionsAndTheWindowsOwnTypesNone) {
  ASSERT_TRUE(folder_.isValid());
  Show();
  Generate(mwv::OutputFormat::MindMap, QStringLiteral("plan"), [](QDialog& dialog) {
    // The languages follow the first showing of a run.
    auto* languages = dialog.findChild<QComboBox*>("languageList");
    ASSERT_TRUE(QTest::qWaitFor([languages] { return languages->count() > 100; }));
    Click(Qt::Key_L, Qt::AltModifier);
    Type(QStringLiteral("Deutsch"));
    dialog.findChild<QWidget*>("startMonth")->findChild<QComboBox*>()->setCurrentIndex(8);
    dialog.accept();
  });
  Generate(mwv::OutputFormat::Markdown, QStringLiteral("plan"), [](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QComboBox*>("languageList")->currentText(), "Deutsch (de)");
    EXPECT_EQ(dialog.findChild<QWidget*>("startMonth")->findChild<QComboBox*>()->currentText(), "September");
    dialog.reject();
  });

  // The model type: the window's own, written as its buttons say, asked nothing.
  dialogs_.answer = folder_.filePath("plan.txt").toStdString();
  dialogs_.answerType = 1;
  FocusOn(Get<QWidget>("btnGenerate"));
  Click(Qt::Key_Return);
  EXPECT_TRUE(Written(QStringLiteral("plan.mwv")).startsWith(QByteArray::fromHex("9F3200")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
