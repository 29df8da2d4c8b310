#include "dialog_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

DialogKeys::DialogKeys(QWidget& window, KeyUpHandler keyUp, QObject* parent)
    : QObject(parent), window_(window), keyUp_(std::move(keyUp)) {
  qApp->installEventFilter(this);
}

void DialogKeys::SetButtons(QWidget& panel, QAbstractButton& defaultButton, QAbstractButton& cancelButton) {
  panel_ = &panel;
  defaultButton_ = &defaultButton;
  cancelButton_ = &cancelButton;
}

// A key event goes first to the focus widget and then, while ignored, up the
// parent chain; only that first delivery counts here.
bool DialogKeys::IsFirstReceiver(const QWidget& widget) const {
  if (widget.window() != &window_) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus->window() == &window_) return &widget == focus;
  return &widget == &window_;
}

bool DialogKeys::PressButton(const QWidget& focus, const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const bool escape = key.key() == Qt::Key_Escape;
  if (!enter && !escape) return false;
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (QApplication::activePopupWidget() != nullptr) return false;
  if (panel_ == nullptr || !panel_->isVisible()) return false;
  if (takesOwnKeys_ && takesOwnKeys_(&focus)) return false;

  QAbstractButton* button = escape ? cancelButton_.data() : defaultButton_.data();
  if (enter) {
    // A focused push button answers Enter itself, as in any dialog.
    if (auto* focusedButton = qobject_cast<QPushButton*>(const_cast<QWidget*>(&focus))) button = focusedButton;
  }
  if (button == nullptr || !button->isEnabled() || !button->isVisible()) return false;
  button->click();
  return true;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  if (!watched->isWidgetType()) return false;
  const auto& widget = static_cast<const QWidget&>(*watched);
  if (!IsFirstReceiver(widget)) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (type == QEvent::KeyRelease) {
    if (keyUp_ && !key.isAutoRepeat()) keyUp_(key.key(), key.modifiers());
    return false;
  }
  return PressButton(widget, key);
}
