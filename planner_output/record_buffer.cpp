#include "record_buffer.h"

#include <algorithm>
#include <stdexcept>

namespace mwv {

std::size_t RecordBuffer::PutText(std::size_t position, std::string_view text) {
  // Callers keep records inside the buffer; overrunning it is a programming error.
  if (position > kSize || text.size() > kSize - position) {
    throw std::length_error("record does not fit in the record buffer");
  }
  std::copy(text.begin(), text.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position));
  return position + text.size();
}

std::size_t RecordBuffer::PutByte(std::size_t position, std::uint8_t byte) {
  const char c = static_cast<char>(byte);
  return PutText(position, std::string_view(&c, 1));
}

}  // namespace mwv
