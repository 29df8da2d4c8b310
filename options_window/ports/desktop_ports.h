#pragma once

#include <QColor>
#include <optional>
#include <vector>

// The desktop services the window needs, each behind a small interface so
// tests can stand in for them.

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
