// Time from the save dialog's closing to the options dialog on the screen:
// the zones read, the dialog made, shown and painted; then, as the program
// does it after that first paint, the names module opened and ICU's
// languages listed and offered. Later showings find the lists read
// (QBENCHMARK, run by hand: build/release/bench/options_dialog_bench).
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "desktop_fakes.h"
#include "language_names.h"
#include "planner_options_dialog.h"

class OptionsDialogBench : public QObject {
  Q_OBJECT

 private:
  void ShowOnce(const OptionsDialogLists& lists, mwv::OutputFormat format) {
    mwv::PlannerOptions options;
    mwv::PlannerChoices window;
    window.format = format;
    PlannerOptionsDialog dialog(
        {format, options, window}, [](const mwv::PlannerOptions&) { return std::nullopt; },
        {colours_, picker_, dialogs_, QColor(212, 208, 200), customColours_}, lists);
    dialog.show();
    QApplication::processEvents();
    dialog.repaint();
  }

  FakeColourDialog colours_;
  FakeDatesFilePicker picker_;
  mwv::testing_support::FakeDialogs dialogs_;
  std::vector<QColor> customColours_;
  std::optional<OptionsDialogLists> lists_;

 private slots:
  // The first showing in a run, as QtOptionsDialog does it. Only the first
  // is cold, and QtTest may call a function more than once: each is timed once.
  void firstShowing() {
    static const double milliseconds = [this] {
      QElapsedTimer timer;
      timer.start();
      lists_ = SystemOptionsLists(false);
      ShowOnce(*lists_, mwv::OutputFormat::Pdf);
      return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }();
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
  }
  // Then, after its first paint, its languages.
  void languagesAfterTheFirstPaint() {
    static const double milliseconds = [this] {
      mwv::PlannerChoices window;
      PlannerOptionsDialog dialog(
          {mwv::OutputFormat::Pdf, {}, window}, [](const mwv::PlannerOptions&) { return std::nullopt; },
          {colours_, picker_, dialogs_, QColor(212, 208, 200), customColours_}, *lists_);
      dialog.show();
      QApplication::processEvents();
      QElapsedTimer timer;
      timer.start();
      lists_->languages = mwv::OfferedLanguages().languages;
      dialog.OfferLanguages(lists_->languages);
      return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }();
    QVERIFY(lists_->languages.size() > 100);
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
  }
  void laterShowingOfAPdf() {
    QBENCHMARK { ShowOnce(*lists_, mwv::OutputFormat::Pdf); }
  }
  void laterShowingOfAnOutline() {
    QBENCHMARK { ShowOnce(*lists_, mwv::OutputFormat::Opml); }
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  OptionsDialogBench bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "options_dialog_bench.moc"
