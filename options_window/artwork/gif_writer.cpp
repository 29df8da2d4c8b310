#include "gif_writer.h"

#include <map>
#include <utility>

namespace {

void putWord(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodeStream {
 public:
  void put(int code, int width) {
    bits_ |= static_cast<unsigned>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      bytes_.append(static_cast<char>(bits_ & 0xFFu));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  QByteArray finish() {
    if (count_ > 0) bytes_.append(static_cast<char>(bits_ & 0xFFu));
    QByteArray blocks;
    for (qsizetype at = 0; at < bytes_.size(); at += 255) {
      const QByteArray block = bytes_.mid(at, 255);
      blocks.append(static_cast<char>(block.size()));
      blocks.append(block);
    }
    blocks.append('\0');
    return blocks;
  }

 private:
  unsigned bits_ = 0;
  int count_ = 0;
  QByteArray bytes_;
};

QByteArray lzw(const QImage& image, int minimumCodeSize) {
  const int clear = 1 << minimumCodeSize;
  const int end = clear + 1;
  CodeStream stream;
  std::map<std::pair<int, int>, int> table;
  int width = minimumCodeSize + 1;
  int nextCode = end + 1;
  stream.put(clear, width);

  int current = -1;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const int pixel = line[x];
      if (current < 0) {
        current = pixel;
        continue;
      }
      const auto found = table.find({current, pixel});
      if (found != table.end()) {
        current = found->second;
        continue;
      }
      stream.put(current, width);
      if (nextCode < 4096) {
        table[{current, pixel}] = nextCode;
        if (nextCode == (1 << width) && width < 12) ++width;
        ++nextCode;
      } else {
        stream.put(clear, width);
        table.clear();
        width = minimumCodeSize + 1;
        nextCode = end + 1;
      }
      current = pixel;
    }
  }
  if (current >= 0) stream.put(current, width);
  stream.put(end, width);
  return stream.finish();
}

}  // namespace

QByteArray encodeGif(const QImage& indexed, int transparentIndex) {
  const QList<QRgb> colours = indexed.colorTable();
  int tableBits = 1;
  while ((1 << tableBits) < colours.size()) ++tableBits;
  const int tableSize = 1 << tableBits;

  QByteArray out("GIF89a");
  putWord(out, indexed.width());
  putWord(out, indexed.height());
  out.append(static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
  out.append('\0');  // background colour index
  out.append('\0');  // square pixels
  for (int i = 0; i < tableSize; ++i) {
    const QRgb c = i < colours.size() ? colours[i] : 0;
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qBlue(c)));
  }
  if (transparentIndex >= 0) {
    out.append("\x21\xF9\x04", 3);
    out.append('\x01');  // transparent index present
    putWord(out, 0);     // no delay
    out.append(static_cast<char>(transparentIndex));
    out.append('\0');
  }
  out.append('\x2C');
  putWord(out, 0);
  putWord(out, 0);
  putWord(out, indexed.width());
  putWord(out, indexed.height());
  out.append('\0');  // no local colour table, not interlaced
  const int minimumCodeSize = tableBits < 2 ? 2 : tableBits;
  out.append(static_cast<char>(minimumCodeSize));
  out.append(lzw(indexed, minimumCodeSize));
  out.append('\x3B');
  return out;
}
