// The yardstick for the window's start: an empty Qt 6 window of the options
// window's size and caption, shown the same way. bench/window_start.sh maps
// both and compares.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Mindweave year planner"));
  window.setFixedSize(386, 187);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
