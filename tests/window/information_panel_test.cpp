// The information panel: turning to it and back, the web link, and the
// options panel resting while it is hidden.
#include <gtest/gtest.h>

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "widgets/tick_box.h"
#include "window_fixture.h"

namespace {

class InformationPanelTest : public WindowTest {
 protected:
  QFrame* Options() const { return Get<QFrame>("pnlDialog"); }
  QFrame* Information() const { return Get<QFrame>("pnlBlurb"); }
  bool InformationSeen() const { return Information()->isVisible() && !Options()->isVisible(); }

  // A click where the user points: whatever control lies on top there gets it.
  void ClickAt(QPoint inWindow, bool twice = false) {
    QWidget* target = window_->childAt(inWindow);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(window_.get(), inWindow);
    if (twice) {
      // As a mouse sends it: press and release, then the second press as a double-click.
      QTest::mouseClick(target, Qt::LeftButton, {}, local);
      QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    } else {
      QTest::mouseClick(target, Qt::LeftButton, {}, local);
    }
  }
  static QPoint CentreOf(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }
  void TurnToInformation() {
    ClickAt(kBareBackground);
    ASSERT_TRUE(InformationSeen());
  }

  // Everything the user chose and sees on the options panel.
  QStringList State() const {
    QStringList state;
    for (const ChoiceList* list : window_->findChildren<ChoiceList*>()) {
      state << list->objectName() << QString::number(list->Position()) << list->currentText()
            << list->BackgroundColour().name() << QString::number(list->isEnabled());
      for (int i = 0; i < list->count(); ++i) state << list->itemText(i);
    }
    state << Year()->Text() << SampleText() << SampleColour().name();
    state << QString::number(Get<TickBox>("cbxComma")->isChecked())
          << QString::number(Get<TickBox>("cbxComma")->isEnabled());
    state << QString::number(Get<QRadioButton>("rdoText")->isChecked());
    state << QString::number(Get<QPushButton>("btnColour")->isEnabled());
    return state;
  }

  static constexpr QPoint kBareBackground{12, 172};
};

TEST_F(InformationPanelTest, AtStartTheOptionsPanelIsSeenAndEscLeavesItAlone) {
  Show();
  EXPECT_TRUE(Options()->isVisible());
  EXPECT_FALSE(Information()->isVisible());
  EXPECT_EQ(window_->childAt(kBareBackground)->objectName(), "BackGround");
  QTest::keyRelease(Focus(), Qt::Key_Escape);
  EXPECT_TRUE(Options()->isVisible());
}

TEST_F(InformationPanelTest, OnlyTheBareBackgroundTurnsToTheInformation) {
  Show();
  for (const char* control : {"Label2", "Label14", "Image1", "edSample", "rdoMind"}) {
    ClickAt(CentreOf(Get<QWidget>(control)));
    EXPECT_TRUE(Options()->isVisible()) << control;
  }
  ClickAt({200, 29});  // on the line under the title row
  EXPECT_TRUE(Options()->isVisible()) << "Bevel1";

  ClickAt(kBareBackground);
  EXPECT_TRUE(InformationSeen());
}

TEST_F(InformationPanelTest, ADoubleClickOnTheBackgroundTurnsToo) {
  Show();
  ClickAt(kBareBackground, true);
  EXPECT_TRUE(InformationSeen());
}

TEST_F(InformationPanelTest, AClickAnywhereButTheLinkTurnsBackWithEveryChoiceKept) {
  Show();
  Pick(List("cboDays"), 4);
  Pick(List("cboHilite"), 3);
  TypeYear("2031");
  Click(Qt::Key_Tab);
  const QStringList before = State();

  for (const char* control : {"Panel1", "Label9", "Label8", "Label7", "Label12", "Image3", "Memo4"}) {
    TurnToInformation();
    ClickAt(CentreOf(Get<QWidget>(control)));
    EXPECT_TRUE(Options()->isVisible() && !Information()->isVisible()) << control;
    EXPECT_EQ(State(), before) << control;
  }
}

TEST_F(InformationPanelTest, EscReleasedTurnsBackWhateverModifierIsHeld) {
  Show();
  const QStringList before = State();
  for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    TurnToInformation();
    QTest::keyPress(Focus() ? Focus() : window_.get(), Qt::Key_Escape, modifiers);
    EXPECT_TRUE(InformationSeen()) << "the press does nothing";
    QTest::keyRelease(Focus() ? Focus() : window_.get(), Qt::Key_Escape, modifiers);
    EXPECT_TRUE(Options()->isVisible());
    EXPECT_TRUE(window_->isVisible()) << "Esc does not close the window here";
  }
  EXPECT_EQ(State(), before);
}

TEST_F(InformationPanelTest, TheLinkHandsTheAddressWithTheQueryToTheBrowser) {
  Show();
  TurnToInformation();
  auto* link = Get<QLabel>("Label11");
  EXPECT_EQ(link->text(), WebAddress());
  EXPECT_EQ(link->toolTip(), "Click here to find out even more about mindweave");

  ClickAt(CentreOf(link));
  EXPECT_EQ(browser_.opened, QStringList{WebAddress() + "?from=diary"});
  EXPECT_TRUE(InformationSeen()) << "the panel stays";

  browser_.opened.clear();
  ClickAt(CentreOf(link), true);
  EXPECT_EQ(browser_.opened.size(), 2) << "once for the click, once for the double-click";
  EXPECT_TRUE(InformationSeen());
}

TEST_F(InformationPanelTest, TheHiddenOptionsPanelTakesNoKeys) {
  Show();
  FocusOn(Year());
  TurnToInformation();
  EXPECT_EQ(Focus(), window_.get()) << "the window holds the focus";

  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(Focus(), key);
  }
  for (const Qt::Key letter : {Qt::Key_G, Qt::Key_X, Qt::Key_L, Qt::Key_C}) {
    QTest::keyClick(Focus(), letter, Qt::AltModifier);
  }
  QTest::qWait(250);
  EXPECT_TRUE(dialogs_.requests.empty());
  EXPECT_FALSE(Get<QRadioButton>("rdoText")->isChecked());
  EXPECT_FALSE(Get<TickBox>("cbxComma")->isChecked());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(InformationSeen());

  ClickAt(CentreOf(Get<QWidget>("Panel1")));
  EXPECT_EQ(Focus(), window_.get()) << "coming back gives no control the focus";
}

TEST_F(InformationPanelTest, TabReachesOnlyTheMemoWhichCannotBeChanged) {
  Show();
  TurnToInformation();
  auto* memo = Get<QPlainTextEdit>("Memo4");
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), memo);
  }
  QTest::keyClicks(memo, "typed");
  EXPECT_TRUE(memo->toPlainText().isEmpty());
}

// Its texts, hints and places are checked with every other control's
// (window_test.cpp).
TEST_F(InformationPanelTest, ShowsItsColours) {
  Show();
  TurnToInformation();
  EXPECT_EQ(Information()->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
  EXPECT_EQ(Get<QWidget>("Panel1")->palette().color(QPalette::Window), QColor(0xCE, 0xFF, 0xFF));
  EXPECT_EQ(Get<QWidget>("Label11")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(InformationPanelTest, TheTextsFitTheirBoxes) {
  Show();
  TurnToInformation();
  for (const char* name : {"Label7", "Label12"}) {
    const QLabel* label = Get<QLabel>(name);
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
  }
  for (const char* name : {"Label9", "Label8", "Label11"}) {
    const QLabel* label = Get<QLabel>(name);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
  }
}

}  // namespace
