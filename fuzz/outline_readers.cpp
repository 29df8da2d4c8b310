#include "outline_readers.h"

#include <cstdint>

namespace mwv::fuzzing {
namespace {

// Bytes taken from the front of a file; running short sets the error.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return bytes_.empty(); }
  std::uint8_t Byte() {
    if (bytes_.empty()) return Short();
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  std::string Text(std::size_t length) {
    if (bytes_.size() < length) {
      Short();
      return {};
    }
    std::string text(bytes_.substr(0, length));
    bytes_.remove_prefix(length);
    return text;
  }
  bool Failed() const { return failed_; }

 private:
  std::uint8_t Short() {
    failed_ = true;
    return 0;
  }
  std::string_view bytes_;
  bool failed_ = false;
};

}  // namespace

ReadOutline ReadTextOutline(std::string_view bytes) {
  ReadOutline outline;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      outline.error = "a line without CR LF";
      return outline;
    }
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 2);
    int depth = 0;
    while (!line.empty() && line.front() == '\t') {
      ++depth;
      line.remove_prefix(1);
    }
    outline.nodes.push_back({depth, std::string(line), std::nullopt});
  }
  return outline;
}

ReadOutline ReadModelFile(std::string_view bytes, bool dayOnlyLayout) {
  ReadOutline outline;
  Cursor cursor(bytes);
  if (cursor.Text(3) != std::string("\x9F\x32\x00", 3)) {
    outline.error = "no signature";
    return outline;
  }
  const std::uint8_t titleLength = cursor.Byte();
  outline.nodes.push_back({0, cursor.Text(titleLength), std::nullopt});
  int depth = 0;
  for (;;) {
    const std::uint8_t step = cursor.Byte();
    if (cursor.Failed()) {
      outline.error = "no closing byte";
      return outline;
    }
    if (step == 0x02) break;
    // A signed step: one level deeper at most, any number of levels up.
    const int signedStep = step < 0x80 ? step : step - 0x100;
    if (signedStep > 1 || depth + signedStep < 1 || depth + signedStep > 3) {
      outline.error = "a level step of " + std::to_string(step) + " at depth " + std::to_string(depth);
      return outline;
    }
    depth += signedStep;
    ReadNode node{depth, {}, std::nullopt};
    std::uint8_t length = cursor.Byte();
    // Only days carry an attribute, so a month's length may be 0x81.
    if (depth == 2 && length == 0x81) {
      const std::string attribute = cursor.Text(8);
      if (attribute.size() == 8) {
        if (attribute.substr(0, 4) != std::string(4, '\0') || attribute[7] != '\0') {
          outline.error = "a highlight attribute with stray bytes";
          return outline;
        }
        node.highlight = Rgb{static_cast<std::uint8_t>(attribute[4]), static_cast<std::uint8_t>(attribute[5]),
                             static_cast<std::uint8_t>(attribute[6])};
      }
      length = cursor.Byte();
    }
    if (depth == 2 && dayOnlyLayout && cursor.Byte() != 0) {
      outline.error = "no zero byte after a day's length";
      return outline;
    }
    node.text = cursor.Text(length);
    if (cursor.Failed()) {
      outline.error = "a record cut short";
      return outline;
    }
    outline.nodes.push_back(std::move(node));
  }
  if (!cursor.AtEnd()) outline.error = "bytes after the closing byte";
  return outline;
}

}  // namespace mwv::fuzzing
