#include <QApplication>

#include <cstdio>

#include "command_line.h"
#include "date_separator.h"
#include "default_year.h"
#include "file_output.h"
#include "mwv_cal_gen.h"
#include "paper_size.h"
#include "pdf_planner.h"
#include "ports/qt_desktop.h"
#include "ports/qt_options_dialog.h"
#include "ports/qt_planner_dialogs.h"

namespace {

int Leave(const WindowCommandLine& outcome) {
  std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
  std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
  return *outcome.exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version before the QApplication, which needs a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const WindowCommandLine information = ReadInformationOptions(arguments); information.exitCode) {
    return Leave(information);
  }

  QApplication application(argc, argv);
  if (const WindowCommandLine options = ReadWindowOptions(QApplication::arguments()); options.exitCode) {
    return Leave(options);
  }

  mwv::SystemToday today;
  mwv::LocaleDateSeparator separator;
  QtPlannerDialogs dialogs;
  mwv::PosixFileSystem files;
  QtColourDialog colourDialog;
  QtBeeper beeper;
  QtSystemColours systemColours;
  QtWebBrowser browser;
  mwv::LocalePaperSize paper;
  QtDatesFilePicker filePicker;
  QtOptionsDialog optionsDialog(colourDialog, filePicker, dialogs, systemColours);
  const mwv::PosixDatesFileReader datesFiles;

  TCalendarGen window({today, separator, dialogs, files, colourDialog, beeper, systemColours, browser, paper,
                       optionsDialog, datesFiles, mwv::LoadPdfRenderer});
  dialogs.SetParent(&window);
  colourDialog.SetParent(&window);
  optionsDialog.SetParent(&window);
  window.show();
  // Take the keyboard focus as a new main window does, also with no window manager.
  window.activateWindow();
  return QApplication::exec();
}
