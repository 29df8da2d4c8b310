#include "field_label.h"

#include <QEvent>

bool FieldLabel::event(QEvent* event) {
  if (event->type() != QEvent::Shortcut || buddy() == nullptr) return QLabel::event(event);
  if (buddy()->isEnabled() && buddy()->focusPolicy() != Qt::NoFocus) buddy()->setFocus(Qt::ShortcutFocusReason);
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  return true;
}
