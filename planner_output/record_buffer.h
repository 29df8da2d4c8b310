#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace mwv {

// Where finished records go, one call per record.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void Write(std::string_view record) = 0;
};

// The buffer in which each record is assembled from position 0 before it is
// handed to the sink in one write. Inline: a year puts thousands of small texts.
class RecordBuffer {
 public:
  static constexpr std::size_t kSize = 1024;

  // Copies the text from the position on; returns the position after it.
  std::size_t PutText(std::size_t position, std::string_view text) {
    if (position > kSize || text.size() > kSize - position) Overrun();
    if (!text.empty()) std::memcpy(bytes_.data() + position, text.data(), text.size());
    return position + text.size();
  }

  std::size_t PutByte(std::size_t position, std::uint8_t byte) {
    if (position >= kSize) Overrun();
    bytes_[position] = static_cast<char>(byte);
    return position + 1;
  }

  // The first `length` bytes, as assembled.
  std::string_view Record(std::size_t length) const { return {bytes_.data(), length}; }

 private:
  // Callers keep records inside the buffer; overrunning it is a programming error.
  [[noreturn]] static void Overrun();

  std::array<char, kSize> bytes_{};
};

}  // namespace mwv
