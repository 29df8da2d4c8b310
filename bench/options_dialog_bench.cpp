// Time from the save dialog's closing to the options dialog on the screen:
// its lists read from the system (the names module opened, ICU's languages
// and the zones listed) and the dialog made, shown and painted. The first
// showing pays for the lists; later ones find them read (QBENCHMARK, run by
// hand: build/release/bench/options_dialog_bench).
#include <QApplication>
#include <QTest>

#include "desktop_fakes.h"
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
  // The first showing in a run, as QtOptionsDialog does it.
  void firstShowingWithTheLists() {
    QBENCHMARK_ONCE {
      lists_ = SystemOptionsLists();
      ShowOnce(*lists_, mwv::OutputFormat::Pdf);
    }
    QVERIFY(lists_->languages.size() > 100);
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
