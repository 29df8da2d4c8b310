// The Qt adapters, each on its own: where Qt's default behaviour differs from
// what the window relies on.
#include <gtest/gtest.h>

#include <ostream>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "desktop_fakes.h"
#include "ports/qt_planner_dialogs.h"
#include "widgets/choice_list.h"
#include "widgets/click_label.h"
#include "widgets/dialog_keys.h"
#include "widgets/tick_box.h"
#include "widgets/year_spin_edit.h"

namespace {

// A shown, active top-level window for widgets that need the keyboard focus.
class ActiveWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setLayout(new QVBoxLayout);
  }
  template <typename Widget>
  Widget* Add(Widget* widget) {
    window_->layout()->addWidget(widget);
    return widget;
  }
  void ShowWith(QWidget* focus) {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);
  }
  std::unique_ptr<QWidget> window_;
};

// --- Lists ---

// Qt's own ways of adding items would select the first one; only AddItems and
// ReplaceItems can be called on a ChoiceList.
template <typename List>
concept HasAddItem = requires(List& list) {
  list.addItem(QString());
};
template <typename List>
concept HasAddItems = requires(List& list) {
  list.addItems(QStringList());
};
template <typename List>
concept HasInsertItem = requires(List& list) {
  list.insertItem(0, QString());
};
template <typename List>
concept HasInsertItems = requires(List& list) {
  list.insertItems(0, QStringList());
};
static_assert(HasAddItem<QComboBox> && HasAddItems<QComboBox> && HasInsertItem<QComboBox> && HasInsertItems<QComboBox>);
static_assert(!HasAddItem<ChoiceList> && !HasAddItems<ChoiceList> && !HasInsertItem<ChoiceList> &&
              !HasInsertItems<ChoiceList>);

class ChoiceListTest : public ActiveWindow {};

TEST_F(ChoiceListTest, OnlyTheUsersPickRaisesTheChangeEvent) {
  auto* list = Add(new ChoiceList);
  list->AddItems({"a", "b", "c"});
  QSignalSpy changes(list, &ChoiceList::changed);
  list->SetPosition(1);
  list->ReplaceItems({"x", "y", "z"});
  EXPECT_EQ(changes.count(), 0) << "positions and items set in code";

  ShowWith(list);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->Position(), 2);
  EXPECT_EQ(changes.count(), 1) << "a pick with the keyboard";
}

TEST_F(ChoiceListTest, ClearingLeavesNoPositionAndAddingSelectsNothing) {
  ChoiceList list;
  list.AddItems({"a", "b"});
  EXPECT_EQ(list.Position(), -1) << "Qt would select the first item";
  list.SetPosition(1);
  list.clear();
  EXPECT_EQ(list.Position(), -1);
  list.AddItems({"c", "d"});
  EXPECT_EQ(list.Position(), -1);
}

TEST_F(ChoiceListTest, RebuildingKeepsThePositionsMeaning) {
  ChoiceList list;
  list.AddItems({"a", "b", "c"});
  list.SetPosition(2);
  list.ReplaceItems({"x", "y", "z"});
  EXPECT_EQ(list.Position(), 2);
  EXPECT_EQ(list.currentText(), "z");
  list.SetPosition(-1);
  list.ReplaceItems({"p", "q", "r"});
  EXPECT_EQ(list.Position(), -1);
}

// Qt widens the open list itself; the narrow boxes of the window rely on it.
TEST_F(ChoiceListTest, TheOpenListShowsItsLongestItemWhole) {
  auto* list = Add(new ChoiceList);
  list->setFixedWidth(52);
  list->AddItems({"< >", "August 2025, a long item"});
  ShowWith(list);
  list->showPopup();
  const int needed = list->view()->fontMetrics().horizontalAdvance("August 2025, a long item");
  EXPECT_GE(list->view()->viewport()->width(), needed);
  list->hidePopup();
}

TEST_F(ChoiceListTest, KeepsItsBackgroundColour) {
  ChoiceList list;
  list.SetBackgroundColour(QColor(0, 255, 255));
  EXPECT_EQ(list.BackgroundColour(), QColor(0, 255, 255));
  EXPECT_EQ(list.palette().color(QPalette::Button), QColor(0, 255, 255)) << "drawn in it";
}

// --- Check box ---

class TickBoxTest : public ActiveWindow {};

TEST_F(TickBoxTest, ATickSetInCodeRaisesTheClickEventOnlyWhenItChanges) {
  TickBox box("&Comma");
  QSignalSpy clicks(&box, &TickBox::clickEvent);
  box.setChecked(true);
  EXPECT_EQ(clicks.count(), 1);
  box.setChecked(true);
  EXPECT_EQ(clicks.count(), 1) << "no change, no event";
  box.setEnabled(false);
  EXPECT_EQ(clicks.count(), 1) << "disabling raises nothing";
  EXPECT_TRUE(box.isChecked()) << "a disabled box keeps its tick";
}

TEST_F(TickBoxTest, TheUsersClickRaisesItOnce) {
  auto* box = Add(new TickBox("&Comma"));
  ShowWith(box);
  QSignalSpy clicks(box, &TickBox::clickEvent);
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(clicks.count(), 1);
}

// --- Year box ---

struct ParseCase {
  const char* name;
  const char* text;
  std::optional<int> value;
};
// Test listings show the case by its name.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ParseYearTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseYearTextTest, ReadsASignedWholeNumberOrNothing) {
  EXPECT_EQ(ParseYearText(QString::fromLatin1(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseYearTextTest,
    ::testing::Values(ParseCase{"Plain", "2025", 2025}, ParseCase{"PlusSign", "+2025", 2025},
                      ParseCase{"MinusSign", "-12", -12}, ParseCase{"LeadingZeros", "0042", 42},
                      ParseCase{"Empty", "", std::nullopt}, ParseCase{"LoneSign", "-", std::nullopt},
                      ParseCase{"TwoSigns", "+-5", std::nullopt}, ParseCase{"DecimalPoint", "20.5", std::nullopt},
                      ParseCase{"Blank", " 2025", std::nullopt}, ParseCase{"LargestInt", "2147483647", 2147483647},
                      ParseCase{"SmallestInt", "-2147483648", -2147483647 - 1},
                      ParseCase{"TooLarge", "2147483648", std::nullopt},
                      ParseCase{"FarTooLarge", "99999999999999999999", std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

class YearSpinEditTest : public ActiveWindow {
 protected:
  void SetUp() override {
    ActiveWindow::SetUp();
    year_ = Add(new YearSpinEdit(1753, 2199, beeper_));
    other_ = Add(new QLineEdit);
    year_->SetValue(2004);
    ShowWith(year_);
    changes_ = std::make_unique<QSignalSpy>(year_, &YearSpinEdit::changed);
  }
  void Retype(const QString& text) {
    year_->setFocus();
    QTest::keyClick(year_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(year_, Qt::Key_Backspace);
    QTest::keyClicks(year_, text);
  }
  void Leave() {
    other_->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), other_);
  }

  FakeBeeper beeper_;
  YearSpinEdit* year_ = nullptr;
  QLineEdit* other_ = nullptr;
  std::unique_ptr<QSignalSpy> changes_;
};

TEST_F(YearSpinEditTest, SettingInCodeClampsAndRaisesChangeOnlyWhenTheTextChanges) {
  year_->SetValue(3000);
  EXPECT_EQ(year_->Text(), "2199");
  year_->SetValue(1700);
  EXPECT_EQ(year_->Text(), "1753");
  EXPECT_EQ(changes_->count(), 2);
  year_->SetValue(1753);
  EXPECT_EQ(changes_->count(), 2) << "the same text raises nothing";
}

TEST_F(YearSpinEditTest, TypingIsNotClampedUntilTheBoxIsLeft) {
  Retype("3000");
  EXPECT_EQ(year_->Value(), 3000) << "used as typed meanwhile";
  Leave();
  EXPECT_EQ(year_->Text(), "2199");

  Retype("1700");
  Leave();
  EXPECT_EQ(year_->Text(), "1753");

  Retype("2050");
  Leave();
  EXPECT_EQ(year_->Text(), "2050");
}

TEST_F(YearSpinEditTest, TextThatIsNoNumberStaysWhenLeftAndCountsAsTheMinimum) {
  for (const QString& text : {QString(), QStringLiteral("-"), QStringLiteral("+")}) {
    Retype(text);
    Leave();
    EXPECT_EQ(year_->Text(), text);
    EXPECT_EQ(year_->Value(), 1753);
  }
}

TEST_F(YearSpinEditTest, EveryTypedChangeRaisesTheChangeEvent) {
  Retype("2025");
  // Select all and Backspace empty the box (one change), then four digits.
  EXPECT_EQ(changes_->count(), 5);
}

TEST_F(YearSpinEditTest, ArrowsStepByOneWithinTheRange) {
  year_->SetValue(2199);
  changes_->clear();
  QTest::keyClick(year_, Qt::Key_Up);
  EXPECT_EQ(year_->Text(), "2199");
  EXPECT_EQ(changes_->count(), 0) << "stepping at the bound changes nothing";

  QTest::keyClick(year_, Qt::Key_Down);
  EXPECT_EQ(year_->Text(), "2198");
  EXPECT_EQ(changes_->count(), 1);

  Retype("3000");
  QTest::keyClick(year_, Qt::Key_Up);
  EXPECT_EQ(year_->Text(), "2199") << "a typed value out of range is clamped when stepped";

  Retype("");
  QTest::keyClick(year_, Qt::Key_Up);
  EXPECT_EQ(year_->Text(), "1754") << "an empty box counts as the minimum";
}

TEST_F(YearSpinEditTest, RefusesOtherPrintableCharactersWithABeep) {
  Retype("20");
  changes_->clear();
  // Digits of other scripts as well: the text is read with 0-9 alone.
  const std::vector<QString> refused{
      "a",
      "Z",
      " ",
      "/",
      "*",
      QStringLiteral("\u0663"),  // Arabic-Indic three
      QStringLiteral("\u06F5"),  // Persian five
      QStringLiteral("\u0967"),  // Devanagari one
      QStringLiteral("\uFF13"),  // fullwidth three
      QStringLiteral("\u00B2"),  // superscript two
  };
  for (const QString& text : refused) QTest::sendKeyEvent(QTest::Click, year_, Qt::Key_unknown, text, Qt::NoModifier);
  EXPECT_EQ(year_->Text(), "20");
  EXPECT_EQ(changes_->count(), 0);
  EXPECT_EQ(beeper_.beeps, static_cast<int>(refused.size()));

  const QString decimal = year_->locale().decimalPoint();
  QTest::keyClicks(year_, QStringLiteral("+-") + decimal + QStringLiteral("9"));
  EXPECT_EQ(year_->Text(), QStringLiteral("20+-") + decimal + QStringLiteral("9"));
  EXPECT_EQ(beeper_.beeps, static_cast<int>(refused.size())) << "signs and the decimal separator are accepted";
  EXPECT_EQ(year_->Value(), 1753);
}

TEST_F(YearSpinEditTest, PastedLettersAreRefused) {
  Retype("2025");
  QApplication::clipboard()->setText(QStringLiteral("x1"));
  QTest::keyClick(year_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(year_->Text(), "2025");
  QApplication::clipboard()->setText(QStringLiteral("\u0663"));
  QTest::keyClick(year_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(year_->Text(), "2025") << "digits of other scripts are refused";
  QApplication::clipboard()->setText(QStringLiteral("7"));
  QTest::keyClick(year_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(year_->Text(), "20257") << "pasted digits are taken";
}

// The window behind the box sees whether Enter and Esc come through.
class KeyRecorder : public QWidget {
 public:
  std::vector<int> presses;

 protected:
  void keyPressEvent(QKeyEvent* event) override { presses.push_back(event->key()); }
};

// A focused year box in a window that records the key presses reaching it.
class YearSpinEditKeys : public ::testing::Test {
 protected:
  YearSpinEditKeys() : year(new YearSpinEdit(1753, 2199, beeper)) {
    window.setLayout(new QVBoxLayout);
    window.layout()->addWidget(year);
    window.show();
    window.activateWindow();
  }
  void SetUp() override {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    year->setFocus();
  }

  FakeBeeper beeper;  // outlives the box, which the window owns
  KeyRecorder window;
  YearSpinEdit* year;
  QSignalSpy keyUps{year, &YearSpinEdit::keyUp};
};

TEST_F(YearSpinEditKeys, TakesEnterAndEscItselfAndReportsTheirRelease) {
  QTest::keyPress(year, Qt::Key_Return);
  QTest::keyPress(year, Qt::Key_Escape);
  EXPECT_TRUE(window.presses.empty()) << "neither reaches the window";
  EXPECT_EQ(beeper.beeps, 1) << "Enter beeps, as in a one-line edit";
  EXPECT_EQ(keyUps.count(), 0) << "nothing acts on the press";

  QTest::keyRelease(year, Qt::Key_Return, Qt::ShiftModifier);
  ASSERT_GE(keyUps.count(), 1);  // QTest then releases Shift as well
  EXPECT_EQ(keyUps.at(0).at(0).toInt(), Qt::Key_Return);
  EXPECT_EQ(keyUps.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  EXPECT_TRUE(year->Text().isEmpty()) << "neither key goes into the text";
}

TEST_F(YearSpinEditKeys, AReleaseWhosePressWentElsewhereIsNotReported) {
  // As when Esc pressed in a dialog closes it and the focus comes back here.
  QTest::keyRelease(year, Qt::Key_Escape);
  QTest::keyRelease(year, Qt::Key_Return);
  EXPECT_EQ(keyUps.count(), 0);

  QTest::keyPress(year, Qt::Key_Escape);
  year->clearFocus();
  year->setFocus();
  QTest::keyRelease(year, Qt::Key_Escape);
  EXPECT_EQ(keyUps.count(), 0) << "the focus went away and came back in between";

  QTest::keyClick(year, Qt::Key_Escape);
  EXPECT_EQ(keyUps.count(), 1);
}

// --- Dialog keys ---

class DialogKeysTest : public ActiveWindow {
 protected:
  void SetUp() override {
    ActiveWindow::SetUp();
    panel_ = Add(new QWidget);
    panel_->setLayout(new QVBoxLayout);
    list_ = new ChoiceList;
    list_->AddItems({"a", "b"});
    year_ = new YearSpinEdit(1753, 2199, beeper_);
    other_ = new QPushButton("Other");
    ok_ = new QPushButton("OK");
    cancel_ = new QPushButton("Cancel");
    for (QWidget* widget : std::initializer_list<QWidget*>{list_, year_, other_, ok_, cancel_}) {
      panel_->layout()->addWidget(widget);
    }
    keys_ = new DialogKeys(
        *window_, [this](int key, Qt::KeyboardModifiers) { log_.push_back("preview " + std::to_string(key)); },
        window_.get());
    keys_->SetButtons(*panel_, *ok_, *cancel_);
    keys_->SetTakesOwnKeys([this](const QWidget* widget) { return widget == year_; });
    for (auto* button : {ok_, cancel_, other_}) {
      QObject::connect(button, &QPushButton::clicked, button,
                       [this, button] { log_.push_back(button->text().toStdString()); });
    }
    QObject::connect(year_, &YearSpinEdit::keyUp, year_,
                     [this](int key, Qt::KeyboardModifiers) { log_.push_back("control " + std::to_string(key)); });
  }

  FakeBeeper beeper_;
  QWidget* panel_ = nullptr;
  ChoiceList* list_ = nullptr;
  YearSpinEdit* year_ = nullptr;
  QPushButton* other_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  DialogKeys* keys_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(DialogKeysTest, EnterAndEscPressTheDefaultAndCancelButtonsOnThePress) {
  ShowWith(list_);
  QTest::keyPress(list_, Qt::Key_Return);
  QTest::keyPress(list_, Qt::Key_Escape);
  QTest::keyPress(list_, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(log_, (std::vector<std::string>{"OK", "Cancel", "OK"}));
}

TEST_F(DialogKeysTest, NothingActsWithAModifierHeld) {
  ShowWith(list_);
  for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    QTest::keyPress(list_, Qt::Key_Return, modifier);
    QTest::keyPress(list_, Qt::Key_Escape, modifier);
  }
  EXPECT_TRUE(log_.empty());
}

TEST_F(DialogKeysTest, AFocusedButtonAnswersEnterItself) {
  ShowWith(other_);
  QTest::keyPress(other_, Qt::Key_Return);
  EXPECT_EQ(log_, (std::vector<std::string>{"Other"}));
}

TEST_F(DialogKeysTest, AControlThatTakesItsOwnKeysKeepsThem) {
  ShowWith(year_);
  QTest::keyPress(year_, Qt::Key_Return);
  QTest::keyPress(year_, Qt::Key_Escape);
  EXPECT_TRUE(log_.empty());
}

TEST_F(DialogKeysTest, TheButtonsRestWhileThePanelIsHidden) {
  ShowWith(list_);
  panel_->hide();
  QTest::keyPress(window_.get(), Qt::Key_Return);
  QTest::keyPress(window_.get(), Qt::Key_Escape);
  EXPECT_TRUE(log_.empty());
}

TEST_F(DialogKeysTest, TheWindowSeesEveryReleaseBeforeTheFocusedControl) {
  ShowWith(year_);
  QTest::keyClick(year_, Qt::Key_Escape);
  QTest::keyClick(year_, Qt::Key_5);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "preview " + std::to_string(Qt::Key_Escape), "control " + std::to_string(Qt::Key_Escape),
                      "preview " + std::to_string(Qt::Key_5), "control " + std::to_string(Qt::Key_5)}));
  log_.clear();
  list_->setFocus();
  QTest::keyRelease(list_, Qt::Key_A);
  EXPECT_EQ(log_, (std::vector<std::string>{"preview " + std::to_string(Qt::Key_A)}))
      << "once, though the release goes on up to the window";
}

// --- Clickable pictures ---

TEST(ClickLabelTest, ClicksAndDoubleClicksAsClassicToolkitsCountThem) {
  ClickLabel label;
  label.resize(50, 20);
  label.show();
  QSignalSpy clicks(&label, &ClickLabel::clicked);
  QSignalSpy doubleClicks(&label, &ClickLabel::doubleClicked);

  QTest::mouseClick(&label, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(clicks.count(), 1);

  QTest::mousePress(&label, Qt::LeftButton, {}, {10, 10});
  QTest::mouseRelease(&label, Qt::LeftButton, {}, {80, 10});
  EXPECT_EQ(clicks.count(), 1) << "released outside: no click";

  clicks.clear();
  QTest::mouseClick(&label, Qt::LeftButton, {}, {10, 10});
  QTest::mouseDClick(&label, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(doubleClicks.count(), 1);
  EXPECT_EQ(clicks.count(), 1) << "the second press brings no click of its own";
}

// The real save dialog: the type picked in its list comes back with the name,
// counted as the request counts its types.
TEST(QtSaveDialogTest, ReturnsTheNameAndThePickedType) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  mwv::SaveDialogRequest request;
  request.fileName = "Diary 2005";
  request.selectedType = 2;
  ASSERT_GE(request.types.size(), 3u);
  const QString opml = NameFilterOf(request.types[2]);
  const QString chosen = folder.filePath(QStringLiteral("plan.opml"));

  QStringList offered;
  QString selectedOnOpening;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (offered.isEmpty()) {
      offered = dialog->nameFilters();
      selectedOnOpening = dialog->selectedNameFilter();
      dialog->selectNameFilter(opml);
    }
    // selectFile moves to the folder but leaves the name box alone while it
    // has the focus, as it would a user's typing; so the name is typed there.
    dialog->selectFile(chosen);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      name->setText(QFileInfo(chosen).fileName());
    }
    if (dialog->selectedFiles().value(0) != chosen) return;
    answer.stop();
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  });
  answer.start();
  QtPlannerDialogs dialogs;
  const std::optional<mwv::SaveDialogAnswer> answered = dialogs.AskSaveFileName(request);

  ASSERT_TRUE(answered.has_value());
  EXPECT_EQ(QString::fromStdString(answered->path), chosen);
  EXPECT_EQ(answered->type, 3);
  EXPECT_EQ(selectedOnOpening, QStringLiteral("Mindweave models (*.mwv)"));
  ASSERT_EQ(offered.size(), static_cast<qsizetype>(request.types.size()));
  EXPECT_EQ(offered.mid(0, 3),
            (QStringList{QStringLiteral("Tabbed outline (*.txt)"), QStringLiteral("Mindweave models (*.mwv)"),
                         QStringLiteral("OPML outlines (*.opml)")}));
}

// A type whose files always have its extension: the name typed gets it, and
// the dialog asks nothing of dup.mwv or dup.pdf, the Generate command asking
// about the one file it writes.
TEST(QtSaveDialogTest, AnAddedTypeTakesItsSuffixAndLeavesTheReplaceQuestion) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"dup.mwv", "dup.pdf"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  mwv::SaveDialogRequest request;
  request.fileName = folder.filePath(QStringLiteral("dup")).toStdString();
  request.selectedType = 2;
  const std::vector<mwv::OutputFormat> formats = mwv::SaveDialogFormats();
  const auto pdf = std::find(formats.begin(), formats.end(), mwv::OutputFormat::Pdf) - formats.begin();
  const QString pdfType = NameFilterOf(request.types[static_cast<std::size_t>(pdf)]);

  bool asked = false;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* question = qobject_cast<QMessageBox*>(modal)) {
      asked = true;
      question->accept();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) return;
    dialog->selectNameFilter(pdfType);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setText(QStringLiteral("dup"));
    answer.stop();
    static_cast<QDialog*>(dialog)->accept();
  });
  answer.start();
  QtPlannerDialogs dialogs;
  const std::optional<mwv::SaveDialogAnswer> answered = dialogs.AskSaveFileName(request);
  ASSERT_TRUE(answered.has_value());
  EXPECT_EQ(QString::fromStdString(answered->path), folder.filePath(QStringLiteral("dup.pdf")));
  EXPECT_EQ(answered->type, pdf + 1);
  EXPECT_FALSE(asked) << "the dialog asked about replacing a file itself";
}

}  // namespace
