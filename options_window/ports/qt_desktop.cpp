#include "qt_desktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPalette>
#include <QUrl>

void QtBeeper::Beep() { QApplication::beep(); }

QColor QtSystemColours::ButtonFace() const { return QApplication::palette().color(QPalette::Button); }

std::optional<QColor> QtColourDialog::Pick(const QColor& start, std::vector<QColor>& customColours) {
  // Qt keeps one set of custom colours for the whole application; load ours
  // into it so slots the user has not touched show white, as before.
  const int slotCount = QColorDialog::customCount();
  for (int slot = 0; slot < slotCount; ++slot) {
    const auto index = static_cast<std::size_t>(slot);
    QColorDialog::setCustomColor(slot, index < customColours.size() ? customColours[index] : QColor(Qt::white));
  }
  QColorDialog dialog(start, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  customColours.clear();
  for (int slot = 0; slot < slotCount; ++slot) customColours.push_back(QColorDialog::customColor(slot));
  return dialog.selectedColor();
}

void QtWebBrowser::Open(const QUrl& address) { QDesktopServices::openUrl(address); }

QStringList QtDatesFilePicker::Pick(QWidget* parent) {
  return QFileDialog::getOpenFileNames(
      parent, QStringLiteral("Add special dates"), QDir::currentPath(),
      QStringLiteral("Calendars and date lists (*.ics *.txt);;iCalendar files (*.ics);;All files (*)"));
}
