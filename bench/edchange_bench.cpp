// Time of one refresh after a keystroke in the year box: the keystroke goes
// through the real widget, which raises the change event that runs edChange.
#include <QApplication>
#include <QTest>

#include "desktop_fakes.h"
#include "mwv_cal_gen.h"
#include "widgets/year_spin_edit.h"

class EdChangeBench : public QObject {
  Q_OBJECT

 private slots:
  void keystrokeInTheYearBox() {
    FakeToday today;
    SettableSeparator separator;
    mwv::testing_support::FakeDialogs dialogs;
    mwv::PosixFileSystem files;
    FakeColourDialog colours;
    FakeBeeper beeper;
    FakeSystemColours systemColours;
    FakeWebBrowser browser;
    mwv::FixedPaperSize paper{mwv::kA4Page};
    mwv::testing_support::FakeOptionsDialog optionsDialog;
    const mwv::PosixDatesFileReader datesFiles;
    TCalendarGen window(
        {today, separator, dialogs, files, colours, beeper, systemColours, browser, paper, optionsDialog, datesFiles});
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* year = window.findChild<YearSpinEdit*>("edYear");
    year->setFocus();
    QTest::keyClick(year, Qt::Key_End);
    // Each round types one digit and takes it back: two keystrokes, two refreshes.
    QBENCHMARK {
      QTest::keyClick(year, Qt::Key_5);
      QTest::keyClick(year, Qt::Key_Backspace);
    }
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  EdChangeBench bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "edchange_bench.moc"
