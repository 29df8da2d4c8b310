#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "desktop_fakes.h"
#include "mwv_cal_gen.h"
#include "pdf_planner.h"
#include "ports/qt_options_dialog.h"
#include "widgets/choice_list.h"
#include "widgets/year_spin_edit.h"

// The window shown and active, with every platform port a fake.
class WindowTest : public ::testing::Test {
 protected:
  // The window as made, not yet shown.
  void Create() {
    window_ = std::make_unique<TCalendarGen>(
        WindowPorts{today_, separator_, dialogs_, fullDisk_ ? static_cast<mwv::FileSystem&>(fullDiskFiles_) : files_,
                    colourDialog_, beeper_, systemColours_, browser_, paper_,
                    realOptionsDialog_ ? static_cast<mwv::OptionsDialog&>(qtOptionsDialog_) : optionsDialog_,
                    datesFiles_, mwv::LoadPdfRenderer});
    qtOptionsDialog_.SetParent(window_.get());
  }
  void Show() {
    Create();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // The hidden information panel is made after the first paint.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return window_->findChild<QWidget*>(QStringLiteral("pnlBlurb")) != nullptr; }));
  }

  template <typename Widget>
  Widget* Get(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) ADD_FAILURE() << "no control " << name;
    return widget;
  }
  ChoiceList* List(const char* name) const { return Get<ChoiceList>(name); }
  YearSpinEdit* Year() const { return Get<YearSpinEdit>("edYear"); }
  QLabel* Sample() const { return Get<QLabel>("edSample"); }
  QString SampleText() const { return Sample()->text(); }
  QColor SampleColour() const { return Sample()->palette().color(QPalette::Window); }
  static QWidget* Focus() { return QApplication::focusWidget(); }

  void FocusOn(QWidget* widget) {
    widget->setFocus();
    ASSERT_EQ(Focus(), widget);
  }
  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyPress(Focus(), static_cast<Qt::Key>(key), modifiers);
  }
  static void Release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyRelease(Focus(), static_cast<Qt::Key>(key), modifiers);
  }
  static void Click(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
  }
  // Empties the year box and types the text, without leaving the box.
  void TypeYear(const QString& text) {
    FocusOn(Year());
    Click(Qt::Key_A, Qt::ControlModifier);
    Click(Qt::Key_Backspace);
    QTest::keyClicks(Year(), text);
  }
  // Picks an item with the keyboard, as a user would.
  void Pick(ChoiceList* list, int position) {
    FocusOn(list);
    for (int i = list->Position(); i > 0; --i) Click(Qt::Key_Up);
    for (int i = 0; i < position; ++i) Click(Qt::Key_Down);
    ASSERT_EQ(list->Position(), position);
  }
  // Alt and the underlined letter.
  static void Accelerator(Qt::Key letter) {
    Click(letter, Qt::AltModifier);
    QTest::qWait(250);  // buttons answer a mnemonic with an animated click
  }
  static QStringList Items(const ChoiceList* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }

  FakeToday today_;
  SettableSeparator separator_;
  mwv::testing_support::FakeDialogs dialogs_;
  mwv::PosixFileSystem files_;
  FullDiskFileSystem fullDiskFiles_;
  bool fullDisk_ = false;
  FakeColourDialog colourDialog_;
  FakeBeeper beeper_;
  FakeSystemColours systemColours_;
  FakeWebBrowser browser_;
  mwv::FixedPaperSize paper_{mwv::kLetterPage};
  mwv::testing_support::FakeOptionsDialog optionsDialog_;
  FakeDatesFilePicker filePicker_;
  // The real options dialog, with the desktop's fakes, in place of the fake one.
  bool realOptionsDialog_ = false;
  QtOptionsDialog qtOptionsDialog_{colourDialog_, filePicker_, dialogs_, systemColours_};
  mwv::PosixDatesFileReader datesFiles_;
  QTemporaryDir folder_;
  std::unique_ptr<TCalendarGen> window_;
};
