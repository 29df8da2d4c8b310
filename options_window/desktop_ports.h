// What the window and its widgets take from the desktop, each behind a small
// interface (here, beside the window's WindowPorts) with its Qt side in
// ports/ (qt_desktop.h, and the Generate command's dialogs in
// qt_planner_dialogs.h); the tests stand in with fakes.
#pragma once

#include <QColor>
#include <QStringList>
#include <optional>
#include <vector>

class QUrl;
class QWidget;

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};

class SystemColours {
 public:
  virtual ~SystemColours() = default;
  virtual QColor ButtonFace() const = 0;
};

// The colour dialog. `customColours` holds the user's custom colours for the
// run; it is rewritten only when the user confirms.
class ColourDialog {
 public:
  virtual ~ColourDialog() = default;
  virtual std::optional<QColor> Pick(const QColor& start, std::vector<QColor>& customColours) = 0;
};

// The desktop's web browser.
class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // Hands the address over without waiting; a missing browser stays silent.
  virtual void Open(const QUrl& address) = 0;
};

// The file dialog of the options dialog's Add... button.
class DatesFilePicker {
 public:
  virtual ~DatesFilePicker() = default;
  // The dates files the user picked, as full paths; none when cancelled.
  virtual QStringList Pick(QWidget* parent) = 0;
};
