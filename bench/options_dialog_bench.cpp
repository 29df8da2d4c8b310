// The options dialog's times (QBENCHMARK, run by hand:
// build/release/bench/options_dialog_bench): from the save dialog's closing
// to the dialog on the screen (the zones and holiday codes read, the dialog
// made, shown and painted); then, as the program does after that first
// paint, the page preview's first drawing (the PDF module opened, its fonts
// found) and ICU's languages listed and offered. Later: each showing, and
// the preview drawn again after a change, a keystroke through the real
// widget to the page on the screen. Each redraw reads the options, walks the
// planner's year and draws the one page.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "desktop_fakes.h"
#include "holidays.h"
#include "language_names.h"
#include "pdf_preview.h"
#include "planner_options_dialog.h"

class OptionsDialogBench : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<PlannerOptionsDialog> Make(mwv::OutputFormat format, const mwv::PlannerOptions& options = {}) {
    mwv::PlannerChoices window;
    window.year = 2027;
    window.format = format;
    return std::make_unique<PlannerOptionsDialog>(
        mwv::OptionsRequest{format, options, window, "/"}, [](const mwv::PlannerOptions&) { return std::nullopt; },
        OptionsDialogPorts{colours_, picker_, dialogs_, QColor(212, 208, 200), customColours_, &preview_,
                           mwv::CivilDate{2027, 3, 14}},
        *lists_);
  }
  // Shown and painted, as the user first sees it; the preview not yet drawn.
  std::unique_ptr<PlannerOptionsDialog> Show(mwv::OutputFormat format) {
    std::unique_ptr<PlannerOptionsDialog> dialog = Make(format);
    dialog->show();
    dialog->repaint();
    return dialog;
  }
  // One drawing after each keystroke on `control`, each waited for on the screen.
  void RedrawAfterEach(PlannerOptionsDialog& dialog, QWidget* control, const std::vector<Qt::Key>& keys) {
    auto* picture = dialog.findChild<QLabel*>(QStringLiteral("previewPicture"));
    QVERIFY(picture != nullptr);
    control->setFocus();
    std::size_t next = 0;
    QBENCHMARK {
      QTest::keyClick(control, keys[next++ % keys.size()]);
      picture->repaint();
    }
    QVERIFY(!picture->pixmap().isNull());
  }

  FakeColourDialog colours_;
  FakeDatesFilePicker picker_;
  mwv::testing_support::FakeDialogs dialogs_;
  std::vector<QColor> customColours_;
  const mwv::PosixDatesFileReader datesFiles_;
  mwv::PdfPagePreview preview_{mwv::LoadPdfRenderer, {datesFiles_, mwv::HolidayFolder()}};
  std::optional<OptionsDialogLists> lists_;

 private slots:
  // The first showing in a run, as QtOptionsDialog does it. Only the first
  // is cold, and QtTest may call a function more than once: each is timed once.
  void firstShowing() {
    static const double milliseconds = [this] {
      QElapsedTimer timer;
      timer.start();
      lists_ = SystemOptionsLists(mwv::HolidayFolder(), false);
      Show(mwv::OutputFormat::Pdf);
      return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }();
    QVERIFY(!lists_->holidays.empty());
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
  }
  // Then, after its first paint, the page preview: the PDF module opened.
  void firstPreviewAfterTheFirstPaint() {
    static const double milliseconds = [this] {
      const std::unique_ptr<PlannerOptionsDialog> dialog = Show(mwv::OutputFormat::Pdf);
      QElapsedTimer timer;
      timer.start();
      dialog->RefreshPreview();
      dialog->findChild<QLabel*>(QStringLiteral("previewPicture"))->repaint();
      return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }();
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
  }
  // And its languages.
  void languagesAfterTheFirstPaint() {
    static const double milliseconds = [this] {
      const std::unique_ptr<PlannerOptionsDialog> dialog = Show(mwv::OutputFormat::Pdf);
      QElapsedTimer timer;
      timer.start();
      lists_->languages = mwv::OfferedLanguages().languages;
      dialog->OfferLanguages(lists_->languages);
      return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }();
    QVERIFY(lists_->languages.size() > 100);
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
  }
  void laterShowingOfAPdf() {
    QBENCHMARK { Show(mwv::OutputFormat::Pdf); }
  }
  void laterShowingOfAnOutline() {
    QBENCHMARK { Show(mwv::OutputFormat::Opml); }
  }

  // The paper picked, lined and dotted in turn, on the day page of 6 August.
  void previewAfterThePaperPicked() {
    const std::unique_ptr<PlannerOptionsDialog> dialog = Show(mwv::OutputFormat::Pdf);
    dialog->RefreshPreview();
    RedrawAfterEach(*dialog, dialog->findChild<QWidget*>(QStringLiteral("paper"))->findChild<QComboBox*>(),
                    {Qt::Key_Down, Qt::Key_Up});
  }
  // This month's page, the paper picked in turn.
  void previewOfTheMonthAfterThePaperPicked() {
    const std::unique_ptr<PlannerOptionsDialog> dialog = Show(mwv::OutputFormat::Pdf);
    dialog->findChild<QComboBox*>(QStringLiteral("previewPage"))->setCurrentIndex(1);
    dialog->RefreshPreview();
    RedrawAfterEach(*dialog, dialog->findChild<QWidget*>(QStringLiteral("paper"))->findChild<QComboBox*>(),
                    {Qt::Key_Down, Qt::Key_Up});
  }
  // A letter typed into the language and taken back: "de" and "d" in turn,
  // each its names looked up (the one a failure the page is drawn without).
  void previewAfterALanguageTyped() {
    const std::unique_ptr<PlannerOptionsDialog> dialog = Show(mwv::OutputFormat::Pdf);
    auto* language = dialog->findChild<QComboBox*>(QStringLiteral("languageList"));
    language->lineEdit()->setText(QStringLiteral("d"));
    language->lineEdit()->setCursorPosition(1);
    dialog->RefreshPreview();
    RedrawAfterEach(*dialog, language->lineEdit(), {Qt::Key_E, Qt::Key_Backspace});
  }
  // The paper picked in turn with a 24 MB dates file added: the file is read
  // once, and each redraw takes the dates read.
  void previewAfterThePaperPickedWithA24MbDatesFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("dates.txt"));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QByteArray lines;
      for (int i = 0; lines.size() < 24 * 1024 * 1024; ++i) {
        lines += QStringLiteral("%1-%2 Appointment number %3 with a text of some length\n")
                     .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                     .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                     .arg(i)
                     .toLatin1();
      }
      file.write(lines);
    }
    mwv::PlannerOptions options;
    options.sources.datesFiles = {path.toStdString()};
    const std::unique_ptr<PlannerOptionsDialog> dialog = Make(mwv::OutputFormat::Pdf, options);
    dialog->show();
    dialog->RefreshPreview();
    RedrawAfterEach(*dialog, dialog->findChild<QWidget*>(QStringLiteral("paper"))->findChild<QComboBox*>(),
                    {Qt::Key_Down, Qt::Key_Up});
  }
  // A holiday code's last letter typed and taken back: DE-BY and DE-B.
  void previewAfterAHolidayCodeTyped() {
    const std::unique_ptr<PlannerOptionsDialog> dialog = Show(mwv::OutputFormat::Pdf);
    auto* codes = dialog->findChild<QLineEdit*>(QStringLiteral("holidayCodes"));
    codes->setText(QStringLiteral("AT, DE-B"));
    codes->setCursorPosition(static_cast<int>(codes->text().size()));
    dialog->RefreshPreview();
    RedrawAfterEach(*dialog, codes, {Qt::Key_Y, Qt::Key_Backspace});
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  OptionsDialogBench bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "options_dialog_bench.moc"
