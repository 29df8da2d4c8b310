// The yardstick for the window's start: a bare Qt 6 window of the options
// window's size and caption with one line of text, shown the same way.
// bench/window_start.sh maps both and compares.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Mindweave year planner"));
  window.setFixedSize(386, 187);
  QLabel line(QStringLiteral("Wednesday 6/8/2025"), &window);
  // Sized to its text before the window maps, so it opens Qt's font database
  // as every window with text does.
  line.adjustSize();
  line.move((window.width() - line.width()) / 2, (window.height() - line.height()) / 2);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
