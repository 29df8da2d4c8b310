#include "window_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <optional>

namespace {

QStringList Wanted(FontFace face) {
  switch (face) {
    case FontFace::MsSansSerif:
      // Liberation Sans shares Arial's widths, close to MS Sans Serif's.
      return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
              QStringLiteral("DejaVu Sans")};
    case FontFace::TrebuchetMs:
      // Trebuchet is narrow; at 16 pixels bold, only a narrow sans fits the
      // label boxes made for it.
      return {QStringLiteral("Trebuchet MS"), QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
              QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
  }
  return {};
}

// The first wanted family that is installed, looked up once per face: Qt
// would otherwise ask fontconfig for a fallback of every missing family
// again for each size and weight, the dearest part of the window's start.
// With none installed, the whole list goes to Qt's own fallback.
const QStringList& Families(FontFace face) {
  static std::array<std::optional<QStringList>, 2> resolved;
  std::optional<QStringList>& families = resolved[static_cast<std::size_t>(face)];
  if (!families) {
    const QStringList wanted = Wanted(face);
    families = wanted;
    for (const QString& family : wanted) {
      if (QFontDatabase::hasFamily(family)) {
        families = QStringList{family};
        break;
      }
    }
  }
  return *families;
}

}  // namespace

QFont WindowFont(FontFace face, int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(Families(face));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}
