// The fast path of every escaping loop: most texts are plain dates and
// names, so plain bytes are skipped eight at a time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mwv {

// Bytes an escaping loop must stop at, by value.
using StopBytes = std::array<bool, 256>;

// The position of the first byte at or after `at` that is a stop, or the size.
inline std::size_t NextStop(std::string_view text, std::size_t at, const StopBytes& stops) {
  // As numbers, so eight tests join with | and no branch.
  const auto stopAt = [&](std::size_t i) { return static_cast<unsigned>(stops[static_cast<unsigned char>(text[i])]); };
  while (at + 8 <= text.size() && !(stopAt(at) | stopAt(at + 1) | stopAt(at + 2) | stopAt(at + 3) | stopAt(at + 4) |
                                    stopAt(at + 5) | stopAt(at + 6) | stopAt(at + 7))) {
    at += 8;
  }
  while (at < text.size() && stopAt(at) == 0) ++at;
  return at;
}

}  // namespace mwv
