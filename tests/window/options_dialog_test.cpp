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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
#include "widgets/option_fields.h"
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
        mwv::OptionsRequest{format, shown, window},
        [this](const mwv::PlannerOptions& options) -> std::optional<std::string> {
          checked.push_back(options);
          if (problems.empty()) return std::nullopt;
          std::string problem = problems.front();
          problems.erase(problems.begin());
          return problem;
        },
        OptionsDialogPorts{colourDialog, filePicker, dialogs, QColor(212, 208, 200), customColours}, lists);
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }
  static const OptionsDialogLists& Lists() {
    static const OptionsDialogLists lists = SystemOptionsLists();
    return lists;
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
  // Empties an editable list and types into it.
  void TypeInto(QComboBox* list, const QString& text) {
    FocusOn(list);
    Click(Qt::Key_A, Qt::ControlModifier);
    Click(Qt::Key_Backspace);
    Type(text);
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
      {"a time zone typed", [](OptionsDialogTest& t) { t.TypeInto(t.Get<QComboBox>("timeZoneList"), "Asia/Tokyo"); },
       [](mwv::PlannerOptions& o) { o.sources.timeZone = "Asia/Tokyo"; }},
      {"a time zone found by part of its name",
       [](OptionsDialogTest& t) {
         QComboBox* zones = t.Get<QComboBox>("timeZoneList");
         t.TypeInto(zones, "Berlin");
         QAbstractItemView* offers = zones->completer()->popup();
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
       [](mwv::PlannerOptions& o) { o.pdf.weekStart = 7; }},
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
  shown.sources = {"de", {"/d/a.ics", "/d/b.txt"}, "Asia/Tokyo"};
  shown.startMonth = 9;
  shown.weekNumbers = true;
  shown.highlightDays = Days({2, 4});
  shown.colour = kGoldRgb;
  shown.datesColour = kRedRgb;
  shown.page = "150.5x200mm";
  shown.pdf.paper = mwv::PdfPaper::Grid;
  shown.pdf.pages = {};
  shown.pdf.pages.Add(mwv::PdfPageKind::Day);
  shown.pdf.weekStart = 7;
  shown.pdf.leftHanded = true;
  Open();
  EXPECT_EQ(dialog_->ReadOptions(), shown);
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

TEST_F(OptionsDialogTest, TheRowsOfTheFormatEachWithItsLabelInReadingOrder) {
  const std::vector<std::string> planner{"language", "startMonth",  "weekNumbers", "highlightDays",
                                         "colour",   "datesColour", "datesFiles",  "timeZone"};
  const std::vector<std::string> pdf{"page", "paper", "pages", "weekStart", "leftHanded"};
  for (const mwv::OutputFormat format : {mwv::OutputFormat::Opml, mwv::OutputFormat::Pdf}) {
    Open(format);
    EXPECT_EQ(dialog_->windowTitle(), "Planner options");
    std::vector<std::string> expected = planner;
    if (format == mwv::OutputFormat::Pdf) expected.insert(expected.end(), pdf.begin(), pdf.end());
    std::vector<std::string> rows;
    int lastTop = -1;
    std::set<QChar> letters;
    for (QLabel* label : dialog_->findChildren<QLabel*>()) {
      if (label->buddy() == nullptr) continue;
      const QWidget* field = label->buddy();
      while (field != nullptr && qobject_cast<const OptionField*>(field) == nullptr) field = field->parentWidget();
      ASSERT_NE(field, nullptr) << label->text().toStdString();
      rows.push_back(field->objectName().toStdString());
      const int top = field->mapTo(dialog_.get(), QPoint(0, 0)).y();
      EXPECT_GT(top, lastTop) << rows.back() << " lies below the row before it";
      lastTop = top;
      EXPECT_LE(std::abs(label->mapTo(dialog_.get(), QPoint(0, 0)).y() - top), 8) << rows.back() << " beside its label";
      const qsizetype amp = label->text().indexOf('&');
      ASSERT_GE(amp, 0) << rows.back();
      EXPECT_TRUE(letters.insert(label->text().at(amp + 1).toLower()).second) << rows.back() << " shares its letter";
    }
    EXPECT_EQ(rows, expected);
    for (const char* button : {"addDatesFiles", "removeDatesFiles"}) {
      const QString text = Get<QPushButton>(button)->text();
      EXPECT_TRUE(letters.insert(text.at(text.indexOf('&') + 1).toLower()).second) << button;
    }
  }
}

TEST_F(OptionsDialogTest, AltAndALabelsLetterGoesToItsFieldAndTabFollowsTheRows) {
  Open();
  for (QLabel* label : dialog_->findChildren<QLabel*>()) {
    if (label->buddy() == nullptr) continue;
    const qsizetype amp = label->text().indexOf('&');
    FocusOn(Get<QPushButton>("cancel"));
    Click(Qt::Key_A + (label->text().at(amp + 1).toUpper().unicode() - 'A'), Qt::AltModifier);
    EXPECT_EQ(Focus(), label->buddy()) << label->text().toStdString();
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
  EXPECT_EQ(visited, (std::vector<std::string>{"language", "startMonth", "weekNumbers", "highlightDays", "colour",
                                               "datesColour", "datesFiles", "timeZone", "page", "paper", "pages",
                                               "weekStart", "leftHanded", "ok"}));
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

// Enter with the offers open and none picked means the text typed.
TEST_F(OptionsDialogTest, EnterRightAfterATagTakesTheTagAsTyped) {
  Open();
  FocusOn(Get<QComboBox>("languageList"));
  Type(QStringLiteral("de"));
  QAbstractItemView* offers = Get<QComboBox>("languageList")->completer()->popup();
  ASSERT_TRUE(QTest::qWaitFor([offers] { return offers->isVisible(); })) << "items holding \"de\" are offered";
  QTest::keyClick(offers, Qt::Key_Return);
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  ASSERT_THAT(checked, SizeIs(1));
  EXPECT_EQ(checked[0].sources.language, "de");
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
