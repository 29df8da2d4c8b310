// Remakes every picture of the window into the folder given as the only
// argument (the artwork folder itself when run through the `artwork` target).

#include "gif_writer.h"
#include "page_curl.h"
#include "paper_texture.h"
#include "small_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTransform>

#include <cstdio>

namespace {

constexpr std::uint64_t textureSeed = 20040806;
const QColor panelCyan(0xCE, 0xFF, 0xFF);    // the information panel
const QColor surfaceGrey(0xB4, 0xB8, 0xBE);  // what a lifted corner uncovers

bool writeWith(const QImage& image, const QString& path, const char* format, int quality) {
  QImageWriter writer(path, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

bool writeBytes(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// Both pictures show one sheet: the coloured front carries the options, the
// pale cyan back the information. Each curls the same corner, showing the
// other side on its flap. Only the rows above `visibleHeight` are seen.
// The corner picture's curl is drawn a little smaller, so that its tip stays
// clear of the text that ends just above it.
PageCurl cornerCurl(double width, double visibleHeight, double scale) {
  return PageCurl{QPointF(width, visibleHeight), 50.0 * scale, 44.0 * scale, 0.86};
}

// Our own GIF encoder is checked by reading the file back through Qt, the
// reader the window uses, pixel for pixel.
bool readsBackAs(const QString& path, const QImage& expected) {
  const QImage read = QImage(path).convertToFormat(QImage::Format_ARGB32);
  if (read != expected.convertToFormat(QImage::Format_ARGB32)) {
    std::fprintf(stderr, "%s does not read back as written\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

  const QImage texture = paperTexture(QSize(384, 189), textureSeed);

  QImage background = texture;
  curlPageCorner(background, cornerCurl(384, 185, 1.0), QBrush(panelCyan), surfaceGrey);

  // The corner picture's page is the cyan back; its flap shows the front,
  // mirrored across the fold as a turned-up sheet shows it.
  QImage corner(64, 64, QImage::Format_RGB32);
  corner.fill(panelCyan);
  const PageCurl small = cornerCurl(64, 59, 0.88);
  QBrush front(texture);
  front.setTransform(QTransform::fromTranslate(64 - 384, 59 - 185) * foldReflection(small));
  curlPageCorner(corner, small, front, surfaceGrey);

  bool ok = writeWith(background, out.filePath("background.jpg"), "jpeg", 92);
  ok = writeWith(corner, out.filePath("corner.jpg"), "jpeg", 95) && ok;
  QImage triangle = pointerTriangle();
  ok = writeBytes(encodeGif(triangle, 0), out.filePath("triangle.gif")) && ok;
  triangle.setColor(0, qRgba(255, 255, 255, 0));
  ok = readsBackAs(out.filePath("triangle.gif"), triangle) && ok;
  ok = writeWith(colourSwatches(), out.filePath("colour_button.bmp"), "bmp", -1) && ok;
  ok = writeWith(plannerIconSmall(16), out.filePath("icon16.png"), "png", -1) && ok;
  ok = writeWith(plannerIconSmall(32), out.filePath("icon32.png"), "png", -1) && ok;
  ok = writeWith(plannerIconLarge(256), out.filePath("icon256.png"), "png", -1) && ok;
  return ok ? 0 : 1;
}
