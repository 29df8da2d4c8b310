#include "click_memo.h"

#include <QMouseEvent>

ClickMemo::ClickMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTabChangesFocus(true);
}

void ClickMemo::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QPlainTextEdit::mousePressEvent(event);
}

void ClickMemo::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint());
  pressed_ = false;
  QPlainTextEdit::mouseReleaseEvent(event);
  if (click) emit clicked();
}

void ClickMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;
  QPlainTextEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}
