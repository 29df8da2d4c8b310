#include "year_spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <limits>

#include "desktop_ports.h"
#include "year_text.h"

std::optional<int> ParseYearText(QStringView text) {
  return mwv::ParseYearText(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

YearSpinEdit::YearSpinEdit(int minimum, int maximum, Beeper& beeper, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), beeper_(beeper) {
  setAccelerated(false);
  setKeyboardTracking(true);
  connect(lineEdit(), &QLineEdit::textChanged, this, &YearSpinEdit::changed);
}

int YearSpinEdit::Value() const { return ParseYearText(Text()).value_or(minimum_); }

void YearSpinEdit::SetValue(int value) { SetText(QString::number(std::clamp(value, minimum_, maximum_))); }

QString YearSpinEdit::Text() const { return lineEdit()->text(); }

void YearSpinEdit::SetText(const QString& text) {
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void YearSpinEdit::stepBy(int steps) {
  const int step = steps > 0 ? 1 : -1;
  const long long stepped = static_cast<long long>(Value()) + step;
  SetValue(static_cast<int>(std::clamp<long long>(stepped, minimum_, maximum_)));
}

QAbstractSpinBox::StepEnabled YearSpinEdit::stepEnabled() const {
  // Stepping at a bound is allowed: it clamps and changes nothing.
  return StepUpEnabled | StepDownEnabled;
}

bool YearSpinEdit::IsYearCharacter(QChar character) const {
  if (mwv::IsYearDigitOrSign(character.unicode())) return true;
  const QString decimal = locale().decimalPoint();
  return decimal.size() == 1 && character == decimal.front();
}

QValidator::State YearSpinEdit::validate(QString& input, int& /*position*/) const {
  const bool allowed = std::all_of(input.begin(), input.end(), [this](QChar c) { return IsYearCharacter(c); });
  return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

void YearSpinEdit::keyPressEvent(QKeyEvent* event) {
  pressedKeys_.insert(event->key());
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A one-line edit has no use for Enter; it acts on release instead.
      beeper_.Beep();
      event->accept();
      return;
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      break;
  }
  const QString text = event->text();
  const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  if (!command && text.size() == 1 && text.front().isPrint() && !IsYearCharacter(text.front())) {
    beeper_.Beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void YearSpinEdit::keyReleaseEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  QAbstractSpinBox::keyReleaseEvent(event);
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) event->accept();
  // Held keys repeat their releases here; a key goes up once.
  if (!event->isAutoRepeat() && pressedKeys_.remove(key)) emit keyUp(key, modifiers);
}

void YearSpinEdit::focusInEvent(QFocusEvent* event) {
  pressedKeys_.clear();
  QAbstractSpinBox::focusInEvent(event);
}

void YearSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // Only a number outside the range is replaced; other text stays as typed.
  if (const std::optional<int> value = ParseYearText(Text()); value && (*value < minimum_ || *value > maximum_)) {
    SetValue(*value);
  }
}
