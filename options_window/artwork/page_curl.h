#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPointF>

// How the lower right corner of a page is lifted: the fold runs from a point on
// the bottom edge to a point on the right edge, and the lifted flap, showing the
// back of the page, rolls back over the page towards the upper left.
struct PageCurl {
  QPointF corner;      // the page's visible lower right corner
  double alongBottom;  // from the corner to the fold, along the bottom edge
  double alongRight;   // from the corner to the fold, up the right edge
  double reach;        // how far the flap reaches, 1 = lying flat on the page
};

// The reflection across the fold line, which carries the page's corner onto the
// flap; used to lay the other side's picture on the flap the right way round.
QTransform foldReflection(const PageCurl& curl);

// Draws the curl onto `page`: the flap painted with `backSide`, a soft shadow of
// the lifted flap on the page, and `behind` where the corner has left its place.
void curlPageCorner(QImage& page, const PageCurl& curl, const QBrush& backSide, QColor behind);
