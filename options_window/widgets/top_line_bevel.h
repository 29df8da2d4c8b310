#pragma once

#include <QWidget>

// A separator drawn along the top edge of its box: a shadow line over a
// highlight line.
class TopLineBevel : public QWidget {
  Q_OBJECT

 public:
  explicit TopLineBevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
