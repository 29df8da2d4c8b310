#include <QApplication>

#include "date_separator.h"
#include "default_year.h"
#include "file_output.h"
#include "mwv_cal_gen.h"
#include "ports/qt_desktop.h"
#include "ports/qt_planner_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  mwv::SystemToday today;
  mwv::LocaleDateSeparator separator;
  QtPlannerDialogs dialogs;
  mwv::PosixFileSystem files;
  QtColourDialog colourDialog;
  QtBeeper beeper;
  QtSystemColours systemColours;
  QtWebBrowser browser;

  TCalendarGen window({today, separator, dialogs, files, colourDialog, beeper, systemColours, browser});
  dialogs.SetParent(&window);
  colourDialog.SetParent(&window);
  window.show();
  // Take the keyboard focus as a new main window does, also with no window manager.
  window.activateWindow();
  return QApplication::exec();
}
