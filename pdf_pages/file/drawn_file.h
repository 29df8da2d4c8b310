// cairo's PDF file as the update reads it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mwv::pdf {

// What an incremental update of cairo's file needs from it: the catalog, the
// info dictionary and the pages in order, each as its object number and its
// dictionary's text. Read only from cairo's own output, never outside input,
// but every read is still bounds-checked.
struct DrawnFile {
  struct Object {
    int number = 0;
    std::string dictionary;  // "<< ... >>"
  };
  struct Page : Object {
    double height = 0;  // of its media box
    Object resources;   // number 0 when they are not an object of their own
  };
  int size = 0;                // the trailer's /Size: the first free object number
  std::size_t xrefOffset = 0;  // where cairo's cross-reference table starts
  int minorVersion = 0;        // of the header's %PDF-1.x
  Object catalog;
  int pageTree = 0;
  int info = 0;  // 0 when there is none
  std::vector<Page> pages;
  // The fonts' ToUnicode CMaps, inflated, by object number.
  struct Stream {
    int number = 0;
    std::string data;
  };
  std::vector<Stream> toUnicodeMaps;
};

// Nothing, with the reason in `error`, when the file is not laid out as cairo
// writes it (a classic cross-reference table, one flat page tree).
std::optional<DrawnFile> ReadDrawnFile(std::string_view pdf, std::string& error);

// The resource dictionary without the names cairo repeats in it (it lists a
// form once per use), or nothing when it repeats none.
std::optional<std::string> WithoutRepeatedNames(std::string_view resources);

}  // namespace mwv::pdf
