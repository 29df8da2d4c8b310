#pragma once

#include <QLabel>

// A label or picture with the click events of classic desktop toolkits: a click
// when the button goes up over the control it went down on; a double-click on
// the second press, which then brings no click of its own.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent = nullptr);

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
