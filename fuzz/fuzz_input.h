#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace mwv::fuzzing {

// A failed expectation: says what and stops, so libFuzzer keeps the input and
// a replay test fails.
[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz check failed: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

#define MWV_FUZZ_CHECK(condition, detail)                       \
  do {                                                          \
    if (!(condition)) ::mwv::fuzzing::Fail(#condition, detail); \
  } while (false)

// Reads values from the fuzzer's bytes, front to back; past the end every
// value is zero or empty.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

  std::int32_t Int32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    std::int32_t signedValue;
    std::memcpy(&signedValue, &value, sizeof value);
    return signedValue;
  }

  // Mostly a value in first..last (first - 1 and last + 1 included, to reach
  // just outside); a selector byte of 0xF0 or more takes any int instead.
  int Position(int first, int last) {
    const std::uint8_t selector = Byte();
    if (selector >= 0xF0) return Int32();
    const int span = last - first + 3;
    return first - 1 + selector % span;
  }

  // A text of up to 65535 bytes, its length first in two bytes.
  std::string Text() {
    const std::size_t high = Byte();
    return Bytes(high << 8 | Byte());
  }

  // Whatever is left.
  std::string Rest() { return Bytes(size_ - position_); }

 private:
  std::string Bytes(std::size_t length) {
    const std::size_t taken = std::min(length, size_ - position_);
    std::string bytes(reinterpret_cast<const char*>(data_ + position_), taken);
    position_ += taken;
    return bytes;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace mwv::fuzzing
