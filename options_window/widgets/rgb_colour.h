// A colour between Qt and the core, which writes it as three bytes.
#pragma once

#include <QColor>
#include <cstdint>

#include "planner_choices.h"

inline QColor ToQColor(const mwv::Rgb& colour) { return {colour.red, colour.green, colour.blue}; }

inline mwv::Rgb ToRgb(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}
