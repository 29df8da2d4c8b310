#include "mo_catalogue.h"

#include <algorithm>
#include <cstdint>

namespace mwv {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::uint32_t kMostStrings = 100000;

class Reader {
 public:
  Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::optional<std::uint32_t> Word(std::uint64_t at) const {
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_[at + static_cast<std::uint64_t>(swapped_ ? i : 3 - i)]);
      value = value << 8 | byte;
    }
    return value;
  }
  // The string of table entry `index`: its length and offset, the NUL after it.
  std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
    const std::uint64_t at = static_cast<std::uint64_t>(table) + static_cast<std::uint64_t>(index) * 8;
    const std::optional<std::uint32_t> length = Word(at), offset = Word(at + 4);
    if (!length || !offset) return std::nullopt;
    const std::uint64_t end = static_cast<std::uint64_t>(*offset) + *length;
    if (end >= bytes_.size() || bytes_[end] != '\0') return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

std::optional<MoCatalogue> Damaged(std::string& error, std::string what) {
  error = std::move(what);
  return std::nullopt;
}

}  // namespace

std::optional<MoCatalogue> MoCatalogue::Parse(std::string_view bytes, std::string& error) {
  if (bytes.size() > kLargestCatalogue) return Damaged(error, "it is larger than a catalogue of words can be");
  const std::optional<std::uint32_t> magic = Reader(bytes, false).Word(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return Damaged(error, "it is not a gettext catalogue");
  const Reader reader(bytes, *magic == kSwappedMagic);
  const std::optional<std::uint32_t> revision = reader.Word(4), count = reader.Word(8), originals = reader.Word(12),
                                     translations = reader.Word(16);
  if (!revision || !count || !originals || !translations) return Damaged(error, "its header is cut short");
  if (*revision >> 16 != 0) return Damaged(error, "its revision is one this program does not read");
  if (*count > kMostStrings) return Damaged(error, "it claims more strings than it can hold");

  MoCatalogue catalogue;
  catalogue.entries_.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> original = reader.String(*originals, i);
    const std::optional<std::string_view> translation = reader.String(*translations, i);
    if (!original || !translation) return Damaged(error, "string " + std::to_string(i) + " lies outside the file");
    catalogue.entries_.push_back({std::string(*original), std::string(*translation)});
  }
  std::sort(catalogue.entries_.begin(), catalogue.entries_.end(),
            [](const Entry& a, const Entry& b) { return a.original < b.original; });
  return catalogue;
}

std::optional<std::string_view> MoCatalogue::Find(std::string_view original) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), original,
                                      [](const Entry& entry, std::string_view key) { return entry.original < key; });
  if (found == entries_.end() || found->original != original) return std::nullopt;
  return found->translation;
}

std::optional<std::string_view> MoCatalogue::HeaderField(std::string_view name) const {
  const std::optional<std::string_view> header = Find("");
  if (!header) return std::nullopt;
  for (std::size_t start = 0; start < header->size();) {
    std::size_t end = header->find('\n', start);
    if (end == std::string_view::npos) end = header->size();
    const std::string_view line = header->substr(start, end - start);
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return value;
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace mwv
