#include "small_pictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdlib>

namespace {

// The sixteen colours of the old VGA palette, with the magenta slot given
// over to transparency, which the icon needs and magenta it does not.
enum Ink : uchar {
  Clear,
  Black,
  Maroon,
  Green,
  Olive,
  Navy,
  Purple,
  Teal,
  Silver,
  Grey,
  Red,
  Lime,
  Yellow,
  Blue,
  Aqua,
  White
};

QList<QRgb> inkTable() {
  return {qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),
          qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),
          qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),
          qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

class PixelCanvas {
 public:
  explicit PixelCanvas(int side) : image_(side, side, QImage::Format_Indexed8) {
    image_.setColorTable(inkTable());
    image_.fill(Clear);
  }
  void dot(int x, int y, Ink ink) { image_.setPixel(x, y, ink); }
  // Inclusive corners, as pixel art is planned.
  void box(int left, int top, int right, int bottom, Ink ink) {
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) dot(x, y, ink);
  }
  void frame(int left, int top, int right, int bottom, Ink ink) {
    box(left, top, right, top, ink);
    box(left, bottom, right, bottom, ink);
    box(left, top, left, bottom, ink);
    box(right, top, right, bottom, ink);
  }
  QImage image() const { return image_; }

 private:
  QImage image_;
};

void plannerIcon32(PixelCanvas& c) {
  // Shadow, then the page with its outline.
  c.box(5, 7, 30, 30, Grey);
  c.box(3, 5, 28, 28, White);
  c.frame(3, 5, 28, 28, Black);
  // Red header band with a darker lower edge.
  c.box(4, 6, 27, 11, Red);
  c.box(4, 12, 27, 12, Maroon);
  // Two binding rings through the header.
  for (int ring : {9, 21}) {
    c.box(ring, 2, ring + 1, 2, Silver);
    c.box(ring - 1, 3, ring - 1, 8, Grey);
    c.box(ring, 3, ring + 1, 8, Silver);
    c.box(ring + 2, 3, ring + 2, 8, Grey);
    c.box(ring, 9, ring + 1, 9, Black);
  }
  // The highlighted weekday column.
  c.box(24, 13, 27, 27, Aqua);
  // Day cells, 6 columns by 4 rows, today ringed in red.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 6; ++col) {
      const int x = 5 + col * 4;
      const int y = 15 + row * 3;
      c.box(x, y, x + 1, y + 1, col == 5 ? Teal : Navy);
    }
  }
  c.frame(12, 20, 15, 23, Red);
}

void plannerIcon16(PixelCanvas& c) {
  c.box(2, 3, 15, 15, Grey);
  c.box(1, 2, 14, 14, White);
  c.frame(1, 2, 14, 14, Black);
  c.box(2, 3, 13, 5, Red);
  c.box(4, 1, 4, 4, Silver);
  c.box(11, 1, 11, 4, Silver);
  c.box(12, 7, 13, 13, Aqua);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 6; ++col) c.dot(3 + col * 2, 8 + row * 2, col == 5 ? Teal : Navy);
  c.dot(7, 10, Red);
}

}  // namespace

QImage pointerTriangle() {
  QImage image(8, 15, QImage::Format_Indexed8);
  image.setColorTable({qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(96, 96, 96), qRgb(160, 160, 160)});
  image.fill(0);
  for (int y = 0; y < 15; ++y) {
    const int start = std::abs(y - 7);
    for (int x = start; x < 8; ++x) {
      // A darker lower edge and a lighter upper one give it a little depth.
      uchar ink = 1;
      if (x == start) ink = y < 7 ? 3 : 2;
      if (x == start && y == 7) ink = 2;
      image.setPixel(x, y, ink);
    }
  }
  return image;
}

QImage colourSwatches() {
  QImage image(24, 16, QImage::Format_RGB32);
  image.fill(QColor(64, 64, 64));
  // Three swatches across, two down, with 1-pixel dark lines between them.
  const std::array<int, 4> columns{1, 9, 16, 24};
  const std::array<int, 3> rows{1, 9, 16};
  const std::array<QColor, 6> swatches{
      QColor(235, 60, 50), QColor(250, 215, 40), QColor(70, 190, 80),
      QColor(0, 255, 255), QColor(60, 110, 230), QColor(200, 80, 200),
  };
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      const QColor base = swatches[static_cast<std::size_t>(row * 3 + col)];
      const int left = columns[static_cast<std::size_t>(col)];
      const int right = columns[static_cast<std::size_t>(col + 1)] - 2;
      const int top = rows[static_cast<std::size_t>(row)];
      const int bottom = rows[static_cast<std::size_t>(row + 1)] - 2;
      for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
          QColor c = base;
          if (x == left || y == top)
            c = base.lighter(125);
          else if (x == right || y == bottom)
            c = base.darker(125);
          image.setPixelColor(x, y, c);
        }
      }
    }
  }
  return image;
}

QImage plannerIconSmall(int side) {
  PixelCanvas canvas(side);
  if (side >= 32)
    plannerIcon32(canvas);
  else
    plannerIcon16(canvas);
  return canvas.image();
}

QImage plannerIconLarge(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 256.0, side / 256.0);

  const QRectF page(28, 40, 200, 196);
  // Soft drop shadow.
  for (int i = 8; i >= 1; --i) {
    QPainterPath shadow;
    shadow.addRoundedRect(page.translated(6, 8).adjusted(-i, -i, i, i), 18 + i, 18 + i);
    p.fillPath(shadow, QColor(0, 0, 0, 10));
  }
  QPainterPath sheet;
  sheet.addRoundedRect(page, 18, 18);
  QLinearGradient paper(page.topLeft(), page.bottomRight());
  paper.setColorAt(0.0, QColor(255, 255, 255));
  paper.setColorAt(1.0, QColor(232, 236, 240));
  p.fillPath(sheet, paper);

  // Header band, clipped to the sheet's rounded top.
  p.save();
  p.setClipPath(sheet);
  QLinearGradient band(0, page.top(), 0, page.top() + 58);
  band.setColorAt(0.0, QColor(240, 70, 60));
  band.setColorAt(1.0, QColor(190, 30, 30));
  p.fillRect(QRectF(page.left(), page.top(), page.width(), 58), band);
  p.restore();
  p.setPen(QPen(QColor(90, 20, 20), 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(sheet);

  // Binding rings.
  for (double x : {82.0, 174.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 20, 20));
    p.drawEllipse(QPointF(x, 72), 9, 9);
    QLinearGradient metal(x - 7, 0, x + 7, 0);
    metal.setColorAt(0.0, QColor(140, 140, 150));
    metal.setColorAt(0.5, QColor(245, 245, 250));
    metal.setColorAt(1.0, QColor(120, 120, 130));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(x - 6, 18, 12, 58), 6, 6);
  }

  // Day grid: 7 weekdays by 5 weeks, the last column highlighted in aqua.
  const double gridLeft = 44;
  const double gridTop = 112;
  const double cell = 24;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 230, 230, 150));
  p.drawRoundedRect(QRectF(gridLeft + 6 * cell - 2, gridTop - 6, cell + 4, 5 * cell + 8), 6, 6);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 7; ++col) {
      const QRectF dot(gridLeft + col * cell + 3, gridTop + row * cell + 3, cell - 8, cell - 10);
      p.setBrush(col == 6 ? QColor(0, 110, 120) : QColor(40, 60, 120));
      p.drawRoundedRect(dot, 3, 3);
    }
  }
  // Today, ringed in red.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 30, 30), 5));
  p.drawEllipse(QPointF(gridLeft + 3 * cell + cell / 2 - 2, gridTop + 2 * cell + cell / 2 - 2), 17, 16);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}
