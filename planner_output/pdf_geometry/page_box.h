#pragma once

namespace mwv::pdf {

// A rectangle in points from the page's top left corner.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double Right() const { return x + w; }
  double Bottom() const { return y + h; }
};

}  // namespace mwv::pdf
