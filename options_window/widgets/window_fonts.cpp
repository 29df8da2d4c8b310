#include "window_fonts.h"

#include <QStringList>

QFont WindowFont(FontFace face, int pixelHeight, bool bold) {
  QFont font;
  switch (face) {
    case FontFace::MsSansSerif:
      // Liberation Sans shares Arial's widths, close to MS Sans Serif's.
      font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                        QStringLiteral("DejaVu Sans")});
      break;
    case FontFace::TrebuchetMs:
      // Trebuchet is narrow; at 16 pixels bold, only a narrow sans fits the
      // label boxes made for it.
      font.setFamilies({QStringLiteral("Trebuchet MS"), QStringLiteral("Liberation Sans Narrow"),
                        QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                        QStringLiteral("DejaVu Sans")});
      break;
  }
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}
