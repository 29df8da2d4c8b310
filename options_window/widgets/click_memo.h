#pragma once

#include <QPlainTextEdit>

// A read-only memo that raises click and double-click events like the
// window's pictures and labels (see ClickLabel). Tab leaves it.
class ClickMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ClickMemo(QWidget* parent = nullptr);

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};
