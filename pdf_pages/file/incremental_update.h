#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mwv::pdf {

// One incremental update appended to a file: objects are added or replaced
// by number, packed into compressed object streams, and indexed by a
// cross-reference stream whose /Prev points at the file's previous one.
class IncrementalUpdate {
 public:
  explicit IncrementalUpdate(int firstFreeNumber) : next_(firstFreeNumber) {}
  // A number for an object written later with Set().
  int Reserve() { return next_++; }
  // The object's text, without "obj"/"endobj"; no stream objects.
  void Set(int number, std::string body);
  // A stream object of `data`, compressed when written.
  void SetStream(int number, std::string data);
  // Appends the update to `pdf`. `root` and `info` go in the new trailer.
  std::optional<std::string> AppendTo(std::string& pdf, std::size_t previousXref, int root, int info) const;

 private:
  std::vector<std::pair<int, std::string>> objects_;
  std::vector<std::pair<int, std::string>> streams_;
  int next_;
};

}  // namespace mwv::pdf
