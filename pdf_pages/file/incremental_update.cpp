#include "incremental_update.h"

#include <algorithm>
#include <map>

#include "flate.h"

namespace mwv::pdf {
namespace {

void AppendStream(std::string& pdf, int number, const std::string& dictionaryKeys, const std::string& data) {
  pdf += std::to_string(number);
  pdf += " 0 obj\n<< ";
  pdf += dictionaryKeys;
  pdf += " /Filter /FlateDecode /Length ";
  pdf += std::to_string(data.size());
  pdf += " >>\nstream\n";
  pdf += data;
  pdf += "\nendstream\nendobj\n";
}

// Objects per object stream: a reader opening one page inflates no more.
constexpr std::size_t kObjectsPerStream = 100;

}  // namespace

void IncrementalUpdate::Set(int number, std::string body) { objects_.emplace_back(number, std::move(body)); }

void IncrementalUpdate::SetStream(int number, std::string data) { streams_.emplace_back(number, std::move(data)); }

std::optional<std::string> IncrementalUpdate::AppendTo(std::string& pdf, std::size_t previousXref, int root,
                                                       int info) const {
  struct Entry {
    int type;
    std::size_t field2;
    unsigned field3;
  };
  std::map<int, Entry> entries;
  int next = next_;
  if (!pdf.empty() && pdf.back() != '\n') pdf += '\n';
  std::string offsets, bodies, packed;
  for (const auto& [number, data] : streams_) {
    if (entries.count(number)) return "object " + std::to_string(number) + " written twice";
    if (auto failure = Deflate(data, packed)) return failure;
    entries[number] = {1, pdf.size(), 0};
    AppendStream(pdf, number, "", packed);
  }
  for (std::size_t first = 0; first < objects_.size(); first += kObjectsPerStream) {
    const std::size_t end = std::min(objects_.size(), first + kObjectsPerStream);
    const int stream = next++;
    offsets.clear();
    bodies.clear();
    for (std::size_t i = first; i < end; ++i) {
      const auto& [number, body] = objects_[i];
      if (entries.count(number)) return "object " + std::to_string(number) + " written twice";
      entries[number] = {2, static_cast<std::size_t>(stream), static_cast<unsigned>(i - first)};
      offsets += std::to_string(number);
      offsets += ' ';
      offsets += std::to_string(bodies.size());
      offsets += ' ';
      bodies += body;
      bodies += '\n';
    }
    offsets += '\n';
    const std::string content = offsets + bodies;
    if (auto failure = Deflate(content, packed)) return failure;
    entries[stream] = {1, pdf.size(), 0};
    AppendStream(pdf, stream,
                 "/Type /ObjStm /N " + std::to_string(end - first) + " /First " + std::to_string(offsets.size()),
                 packed);
  }

  const int xref = next++;
  entries[xref] = {1, pdf.size(), 0};
  if (pdf.size() > 0xFFFFFFFFu) return "the PDF file is too large";
  std::string rows, index;
  int runStart = -1, runLength = 0;
  for (const auto& [number, entry] : entries) {
    if (runStart >= 0 && number != runStart + runLength) {
      index += std::to_string(runStart) + ' ' + std::to_string(runLength) + ' ';
      runStart = -1;
    }
    if (runStart < 0) runStart = number, runLength = 0;
    ++runLength;
    rows += static_cast<char>(entry.type);
    for (int shift = 24; shift >= 0; shift -= 8) rows += static_cast<char>((entry.field2 >> shift) & 0xFF);
    rows += static_cast<char>((entry.field3 >> 8) & 0xFF);
    rows += static_cast<char>(entry.field3 & 0xFF);
  }
  index += std::to_string(runStart) + ' ' + std::to_string(runLength);
  if (auto failure = Deflate(rows, packed)) return failure;
  std::string keys = "/Type /XRef /Size " + std::to_string(next) + " /Root " + std::to_string(root) + " 0 R";
  if (info > 0) keys += " /Info " + std::to_string(info) + " 0 R";
  keys += " /Prev " + std::to_string(previousXref) + " /W [1 4 2] /Index [" + index + "]";
  AppendStream(pdf, xref, keys, packed);
  pdf += "startxref\n" + std::to_string(entries[xref].field2) + "\n%%EOF\n";
  return std::nullopt;
}

}  // namespace mwv::pdf
