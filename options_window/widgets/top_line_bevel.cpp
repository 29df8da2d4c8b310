#include "top_line_bevel.h"

#include <QMouseEvent>
#include <QPainter>

TopLineBevel::TopLineBevel(QWidget* parent) : QWidget(parent) {}

void TopLineBevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, 1, width() - 1, 1);
}

// A click on the line is the line's own, so it never reaches what lies beneath.
void TopLineBevel::mousePressEvent(QMouseEvent* event) { event->accept(); }
