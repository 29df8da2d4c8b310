#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

// A light, softly blended many-coloured texture, the same for the same seed,
// light enough that black bold text stays readable on every part of it.
QImage paperTexture(QSize size, std::uint64_t seed);
