#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mwv {

// A compiled gettext catalogue (a .mo file, as msgfmt writes it), read from
// its bytes with every offset and length checked against them. The file is:
//   magic 0x950412de (in the file's byte order), revision (major 0),
//   the number of strings N, the offset of the originals' table and of the
//   translations' table, then (hash table, ignored here) the two tables of
//   N (length, offset) pairs, each string NUL-terminated after its length.
// An original is "context\x04id" with a context; a plural one is
// "id\0id_plural", its translation the forms joined by NUL.
class MoCatalogue {
 public:
  struct Entry {
    std::string original;
    std::string translation;
  };

  // The catalogue in `bytes`, or what is wrong with them.
  static std::optional<MoCatalogue> Parse(std::string_view bytes, std::string& error);

  // The translation of the original (as it stands in the file), if there is one.
  std::optional<std::string_view> Find(std::string_view original) const;
  // The value of one of the header's fields ("Plural-Forms"), if it has it.
  std::optional<std::string_view> HeaderField(std::string_view name) const;

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;  // sorted by original
};

// The largest catalogue read: a planner's few words take some kilobytes.
inline constexpr std::size_t kLargestCatalogue = 1 << 20;

}  // namespace mwv
