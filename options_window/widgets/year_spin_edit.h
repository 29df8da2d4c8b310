#pragma once

#include <QAbstractSpinBox>
#include <QSet>
#include <QStringView>
#include <optional>

class Beeper;

// The text read as a decimal whole number with an optional sign; nothing for
// any other text (empty, a lone sign, too large for an int).
std::optional<int> ParseYearText(QStringView text);

// The year box. Unlike QSpinBox it lets the user type anything numeric-looking
// and keeps it: the value is the parsed text, or the minimum when the text is
// not a number, and it is held in range only when set in code, stepped, or
// left with a number outside the range. It takes Enter and Esc itself and
// reports the release of every key pressed in it through keyUp; a release
// whose press went elsewhere (say, to a dialog that closed on the press) is
// not reported, so Esc that cancels a dialog does not also close the window.
class YearSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  YearSpinEdit(int minimum, int maximum, Beeper& beeper, QWidget* parent = nullptr);

  int Value() const;
  // Brought into range; raises changed only when the text changes.
  void SetValue(int value);
  QString Text() const;

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& position) const override;

 signals:
  // Every change of the text: typed, pasted, stepped or set in code.
  void changed();
  void keyUp(int key, Qt::KeyboardModifiers modifiers);

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool IsYearCharacter(QChar character) const;
  void SetText(const QString& text);

  QSet<int> pressedKeys_;
  int minimum_;
  int maximum_;
  Beeper& beeper_;
};
