#include "page_curl.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Fold {
  QPointF onBottom;  // A
  QPointF onRight;   // B
  QPointF middle;    // M
  QPointF inward;    // unit normal of the fold, pointing into the page
  QPointF tip;       // where the corner has rolled to
};

double length(QPointF p) { return std::hypot(p.x(), p.y()); }

Fold foldOf(const PageCurl& curl) {
  Fold fold;
  fold.onBottom = curl.corner - QPointF(curl.alongBottom, 0.0);
  fold.onRight = curl.corner - QPointF(0.0, curl.alongRight);
  fold.middle = (fold.onBottom + fold.onRight) / 2.0;
  const QPointF along = fold.onRight - fold.onBottom;
  fold.inward = QPointF(along.y(), -along.x()) / length(along);
  if (QPointF::dotProduct(fold.inward, curl.corner - fold.middle) > 0.0) fold.inward = -fold.inward;
  const double cornerDistance = std::abs(QPointF::dotProduct(curl.corner - fold.middle, fold.inward));
  const QPointF mirrored = curl.corner + fold.inward * (2.0 * cornerDistance);
  fold.tip = fold.middle + (mirrored - fold.middle) * curl.reach;
  return fold;
}

// The flap: from the fold's two ends to the tip, each edge bowed outwards a
// little, as a rolling sheet's edges are.
QPainterPath flapPath(const Fold& fold) {
  const QPointF centre = (fold.onBottom + fold.onRight + fold.tip) / 3.0;
  auto bowed = [&](QPointF from, QPointF to) {
    const QPointF mid = (from + to) / 2.0;
    const QPointF out = mid - centre;
    return mid + out / length(out) * (0.10 * length(to - from));
  };
  QPainterPath path(fold.onBottom);
  path.quadTo(bowed(fold.onBottom, fold.tip), fold.tip);
  path.quadTo(bowed(fold.tip, fold.onRight), fold.onRight);
  path.closeSubpath();
  return path;
}

// Three box passes come close to a Gaussian blur of the alpha channel.
void blurAlpha(std::vector<double>& alpha, int width, int height, int radius) {
  std::vector<double> line;
  for (int pass = 0; pass < 3; ++pass) {
    for (int direction = 0; direction < 2; ++direction) {
      const int count = direction == 0 ? width : height;
      const int lines = direction == 0 ? height : width;
      line.assign(static_cast<std::size_t>(count), 0.0);
      for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> double& {
          const int x = direction == 0 ? i : l;
          const int y = direction == 0 ? l : i;
          return alpha[static_cast<std::size_t>(y * width + x)];
        };
        for (int i = 0; i < count; ++i) {
          double sum = 0.0;
          for (int k = -radius; k <= radius; ++k) sum += at(std::clamp(i + k, 0, count - 1));
          line[static_cast<std::size_t>(i)] = sum / (2 * radius + 1);
        }
        for (int i = 0; i < count; ++i) at(i) = line[static_cast<std::size_t>(i)];
      }
    }
  }
}

// The lifted flap darkens the page under and around it, more the higher it is
// lifted, that is the further from the fold.
void castFlapShadow(QImage& page, const Fold& fold, const QPainterPath& flap) {
  QImage mask(page.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-1.5, -1.0);
    painter.fillPath(flap, Qt::black);
  }
  const int width = page.width();
  const int height = page.height();
  std::vector<double> alpha(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) alpha[static_cast<std::size_t>(y * width + x)] = qAlpha(mask.pixel(x, y)) / 255.0;
  blurAlpha(alpha, width, height, 2);

  const double tipDistance = QPointF::dotProduct(fold.tip - fold.middle, fold.inward);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QPointF p(x + 0.5, y + 0.5);
      const double distance = QPointF::dotProduct(p - fold.middle, fold.inward);
      if (distance <= 0.0) continue;
      const double lift = std::clamp(distance / tipDistance, 0.0, 1.0);
      const double shade = 1.0 - 0.42 * alpha[static_cast<std::size_t>(y * width + x)] * (0.25 + 0.75 * lift);
      const QRgb c = row[x];
      row[x] = qRgb(static_cast<int>(qRed(c) * shade), static_cast<int>(qGreen(c) * shade),
                    static_cast<int>(qBlue(c) * shade));
    }
  }
}

}  // namespace

QTransform foldReflection(const PageCurl& curl) {
  const Fold fold = foldOf(curl);
  const QPointF n = fold.inward;
  // p' = p - 2 ((p - M) . n) n, written as an affine map.
  const double m11 = 1.0 - 2.0 * n.x() * n.x();
  const double m12 = -2.0 * n.x() * n.y();
  const double m22 = 1.0 - 2.0 * n.y() * n.y();
  const double k = 2.0 * QPointF::dotProduct(fold.middle, n);
  return QTransform(m11, m12, m12, m22, k * n.x(), k * n.y());
}

void curlPageCorner(QImage& page, const PageCurl& curl, const QBrush& backSide, QColor behind) {
  const Fold fold = foldOf(curl);
  const QPainterPath flap = flapPath(fold);
  castFlapShadow(page, fold, flap);

  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing);

  // Where the corner was, the surface behind the page shows, darkened next
  // to the page's cut edge. It runs on below the visible corner.
  const double bottom = page.height();
  const double right = page.width();
  QPolygonF uncovered;
  uncovered << fold.onBottom << fold.onRight << QPointF(right, fold.onRight.y()) << QPointF(right, bottom)
            << QPointF(fold.onBottom.x(), bottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(behind);
  painter.drawPolygon(uncovered);
  // Rows below the page's visible edge, where a panel's edge may cross them.
  painter.fillRect(QRectF(0.0, curl.corner.y(), right, bottom - curl.corner.y()), behind);
  QLinearGradient edgeShadow(fold.middle, fold.middle - fold.inward * 14.0);
  edgeShadow.setColorAt(0.0, QColor(0, 0, 0, 95));
  edgeShadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.setBrush(edgeShadow);
  painter.drawPolygon(uncovered);

  // The flap: the back of the page, lit like a sheet rolling over: shaded in
  // the bend at the fold, brightest just past it, dimmer again at the tip.
  painter.fillPath(flap, backSide);
  QLinearGradient roll(fold.middle, fold.tip);
  roll.setColorAt(0.00, QColor(0, 0, 0, 70));
  roll.setColorAt(0.18, QColor(0, 0, 0, 10));
  roll.setColorAt(0.38, QColor(255, 255, 255, 110));
  roll.setColorAt(0.60, QColor(255, 255, 255, 20));
  roll.setColorAt(1.00, QColor(0, 0, 0, 45));
  painter.fillPath(flap, roll);
  painter.setPen(QPen(QColor(0, 0, 0, 70), 0.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(flap);
}
