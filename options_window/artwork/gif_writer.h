#pragma once

#include <QByteArray>
#include <QImage>

// Qt reads GIF but cannot write it. Encodes an 8-bit indexed image of at most
// 256 colours as a GIF89a; `transparentIndex` (or -1 for none) marks the
// palette entry that is see-through.
QByteArray encodeGif(const QImage& indexed, int transparentIndex);
