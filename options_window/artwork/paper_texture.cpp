#include "paper_texture.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// splitmix64: tiny, and its output is fixed by its definition, unlike the
// distributions of <random>, so the pictures come out the same everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double range(double low, double high) { return low + (high - low) * unit(); }

 private:
  std::uint64_t state_;
};

// Smooth value noise on a wrapped lattice, summed over a few octaves.
class ValueNoise {
 public:
  explicit ValueNoise(Rng& rng) {
    for (double& v : lattice_) v = rng.unit();
  }
  double fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double amplitude = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
      sum += amplitude * at(x, y);
      total += amplitude;
      x *= 2.03;
      y *= 2.03;
      amplitude *= 0.5;
    }
    return sum / total;
  }

 private:
  static constexpr int side = 64;
  std::array<double, side * side> lattice_{};

  double cell(int x, int y) const {
    const int wx = ((x % side) + side) % side;
    const int wy = ((y % side) + side) % side;
    return lattice_[static_cast<std::size_t>(wy * side + wx)];
  }
  static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
  double at(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = cell(ix, iy) + (cell(ix + 1, iy) - cell(ix, iy)) * tx;
    const double bottom = cell(ix, iy + 1) + (cell(ix + 1, iy + 1) - cell(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  }
};

struct Blob {
  double x;
  double y;
  double radius;
  double r;
  double g;
  double b;
};

int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

QImage paperTexture(QSize size, std::uint64_t seed) {
  Rng rng(seed);
  const ValueNoise warp(rng);
  const ValueNoise grain(rng);

  // Pastel washes: peach, rose, lavender, sky, mint, butter, aqua, apricot.
  const std::array<QColor, 8> washes{
      QColor(0xF7, 0xC3, 0x9E), QColor(0xF2, 0xB3, 0xC6), QColor(0xC9, 0xB8, 0xEE), QColor(0xAF, 0xD3, 0xF3),
      QColor(0xB3, 0xE6, 0xC6), QColor(0xF4, 0xE2, 0x97), QColor(0xA8, 0xEA, 0xE6), QColor(0xF9, 0xD0, 0xA0),
  };
  const double w = size.width();
  const double h = size.height();
  std::vector<Blob> blobs;
  for (int round = 0; round < 3; ++round) {
    for (const QColor& c : washes) {
      blobs.push_back({rng.range(-0.1, 1.1) * w, rng.range(-0.15, 1.15) * h, rng.range(0.16, 0.26) * w,
                       c.redF() * 255.0, c.greenF() * 255.0, c.blueF() * 255.0});
    }
  }

  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      // Warp the sample point so the fields meet along soft, uneven edges.
      const double px = x + 38.0 * (warp.fractal(x / 70.0, y / 70.0, 3) - 0.5);
      const double py = y + 38.0 * (warp.fractal(x / 70.0 + 17.3, y / 70.0 + 5.1, 3) - 0.5);
      double r = 0.0;
      double g = 0.0;
      double b = 0.0;
      double weight = 0.0;
      for (const Blob& blob : blobs) {
        const double dx = px - blob.x;
        const double dy = py - blob.y;
        // Cubed, so that each wash keeps its own colour and only their
        // borders blend.
        const double k = std::exp(-3.0 * (dx * dx + dy * dy) / (blob.radius * blob.radius));
        r += k * blob.r;
        g += k * blob.g;
        b += k * blob.b;
        weight += k;
      }
      // A little cream where no wash reaches.
      const double cream = 0.002;
      r = (r + cream * 252.0) / (weight + cream);
      g = (g + cream * 246.0) / (weight + cream);
      b = (b + cream * 232.0) / (weight + cream);

      // Lift towards white, then add a faint paper grain.
      const double lift = 0.22;
      const double fibre =
          7.0 * (grain.fractal(x / 3.0, y / 9.0, 3) - 0.5) + 5.0 * (grain.fractal(x / 1.3 + 40.0, y / 1.3, 2) - 0.5);
      r = r + (255.0 - r) * lift + fibre;
      g = g + (255.0 - g) * lift + fibre;
      b = b + (255.0 - b) * lift + fibre;
      line[x] = qRgb(channel(r), channel(g), channel(b));
    }
  }
  return image;
}
