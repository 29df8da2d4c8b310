#pragma once

#include <QFont>
#include <QString>

// The window's fonts are named after Windows families that Linux rarely has.
// Each is asked for by that name first, then by installed families of
// similar width, always at the given pixel height so captions fit their boxes.
enum class FontFace { MsSansSerif, TrebuchetMs };

QFont WindowFont(FontFace face, int pixelHeight, bool bold = false);
