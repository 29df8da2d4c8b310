#include "flate.h"

#include <zlib.h>

namespace mwv::pdf {

bool Inflate(std::string_view data, std::string& out) {
  constexpr std::size_t kLargest = 64 << 20;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  out.clear();
  int status = Z_OK;
  char buffer[16384];
  while (status == Z_OK && out.size() <= kLargest) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END;
}

std::optional<std::string> Deflate(std::string_view data, std::string& out) {
  uLongf length = compressBound(static_cast<uLong>(data.size()));
  out.resize(length);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return "could not compress the PDF structure";
  out.resize(length);
  return std::nullopt;
}

}  // namespace mwv::pdf
