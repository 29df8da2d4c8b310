#include "pdf_update.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>

namespace mwv::pdf {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) {
  return IsSpace(c) || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' || c == ')' || c == '%';
}

// A cursor over cairo's bytes that never reads past their end.
class Cursor {
 public:
  Cursor(std::string_view text, std::size_t at) : text_(text), at_(std::min(at, text.size())) {}
  std::size_t At() const { return at_; }
  // Skips white space and comments.
  void Skip() {
    while (at_ < text_.size()) {
      if (IsSpace(text_[at_])) {
        ++at_;
      } else if (text_[at_] == '%') {
        while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
      } else {
        break;
      }
    }
  }
  bool Word(std::string_view word) {
    Skip();
    if (text_.substr(at_, word.size()) != word) return false;
    const std::size_t end = at_ + word.size();
    if (end < text_.size() && !IsDelimiter(text_[end]) && !IsDelimiter(word.back())) return false;
    at_ = end;
    return true;
  }
  std::optional<long long> Integer() {
    Skip();
    long long value = 0;
    const char* begin = text_.data() + at_;
    const auto [end, failure] = std::from_chars(begin, text_.data() + text_.size(), value);
    if (failure != std::errc() || value < 0) return std::nullopt;
    at_ += static_cast<std::size_t>(end - begin);
    return value;
  }
  std::optional<double> Number() {
    Skip();
    std::size_t end = at_;
    while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.' ||
                                  text_[end] == '-' || text_[end] == '+'))
      ++end;
    if (end == at_) return std::nullopt;
    double value = 0;
    const auto [stop, failure] = std::from_chars(text_.data() + at_, text_.data() + end, value);
    if (failure != std::errc() || stop != text_.data() + end) return std::nullopt;
    at_ = end;
    return value;
  }
  // "/Name": its text with the slash.
  std::optional<std::string_view> Name() {
    Skip();
    if (at_ >= text_.size() || text_[at_] != '/') return std::nullopt;
    const std::size_t start = at_++;
    while (at_ < text_.size() && !IsDelimiter(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }
  // "N G R": the object number.
  std::optional<int> Reference() {
    const std::optional<long long> number = Integer();
    const std::optional<long long> generation = Integer();
    if (!number || !generation || *number > 0x7FFFFFFF || !Word("R")) return std::nullopt;
    return static_cast<int>(*number);
  }

 private:
  std::string_view text_;
  std::size_t at_;
};

// Where the string literal that starts at `at` ("(") ends: at its closing
// ")", or at the text's end when it does not close.
std::size_t StringEnd(std::string_view text, std::size_t at) {
  int parens = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '(')
      ++parens;
    else if (text[i] == ')' && --parens == 0)
      return i;
  }
  return text.size();
}

// Where a key's value starts in a flat dictionary text, skipping nested
// dictionaries, arrays and strings so that only the top level matches.
std::optional<std::size_t> ValueOf(std::string_view dictionary, std::string_view key) {
  int depth = 0;
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    const char c = dictionary[i];
    if (c == '%') {
      while (i < dictionary.size() && dictionary[i] != '\n' && dictionary[i] != '\r') ++i;
    } else if (c == '(') {
      i = StringEnd(dictionary, i);
    } else if (c == '<' && dictionary.substr(i, 2) == "<<") {
      ++depth, ++i;
    } else if (c == '>' && dictionary.substr(i, 2) == ">>") {
      --depth, ++i;
    } else if (c == '<') {
      while (i < dictionary.size() && dictionary[i] != '>') ++i;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == '/' && depth == 1 && dictionary.substr(i, key.size()) == key &&
               (i + key.size() == dictionary.size() || IsDelimiter(dictionary[i + key.size()]))) {
      return i + key.size();
    }
  }
  return std::nullopt;
}

std::optional<int> ReferenceAt(std::string_view dictionary, std::string_view key) {
  const std::optional<std::size_t> at = ValueOf(dictionary, key);
  if (!at) return std::nullopt;
  Cursor cursor(dictionary, *at);
  return cursor.Reference();
}

bool NameIs(std::string_view dictionary, std::string_view key, std::string_view name) {
  const std::optional<std::size_t> at = ValueOf(dictionary, key);
  if (!at) return false;
  Cursor cursor(dictionary, *at);
  return cursor.Word(name);
}

// zlib data inflated, up to a bound no CMap comes near.
bool Inflate(std::string_view data, std::string& out) {
  constexpr std::size_t kLargest = 64 << 20;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  out.clear();
  int status = Z_OK;
  char buffer[16384];
  while (status == Z_OK && out.size() <= kLargest) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END;
}

class Reader {
 public:
  Reader(std::string_view pdf, std::string& error) : pdf_(pdf), error_(error) {}

  std::optional<DrawnFile> Read() {
    DrawnFile file;
    if (pdf_.substr(0, 7) != "%PDF-1." || pdf_.size() < 8 || !std::isdigit(static_cast<unsigned char>(pdf_[7])))
      return Fail("no PDF header");
    file.minorVersion = pdf_[7] - '0';
    const std::size_t tail = pdf_.size() > 1024 ? pdf_.size() - 1024 : 0;
    const std::size_t startxref = pdf_.rfind("startxref");
    if (startxref == std::string_view::npos || startxref < tail) return Fail("no startxref at the end");
    Cursor cursor(pdf_, startxref + 9);
    const std::optional<long long> xref = cursor.Integer();
    if (!xref || static_cast<unsigned long long>(*xref) >= pdf_.size()) return Fail("startxref points outside");
    std::size_t eof = cursor.At();
    while (eof < pdf_.size() && IsSpace(pdf_[eof])) ++eof;
    if (pdf_.substr(eof, 5) != "%%EOF") return Fail("no %%EOF at the end");
    file.xrefOffset = static_cast<std::size_t>(*xref);
    if (!ReadTable(file.xrefOffset)) return std::nullopt;

    const std::size_t trailerStart = pdf_.find("<<", tableEnd_);
    const std::size_t trailerEnd = pdf_.find(">>", tableEnd_);
    if (trailerStart == std::string_view::npos || trailerEnd == std::string_view::npos || trailerEnd < trailerStart)
      return Fail("no trailer dictionary");
    const std::string_view trailer = pdf_.substr(trailerStart, trailerEnd + 2 - trailerStart);
    if (ValueOf(trailer, "/Prev") || ValueOf(trailer, "/Encrypt")) return Fail("an update or encryption");
    const std::optional<std::size_t> sizeAt = ValueOf(trailer, "/Size");
    std::optional<long long> size;
    if (sizeAt) size = Cursor(trailer, *sizeAt).Integer();
    if (!size || *size != static_cast<long long>(offsets_.size())) return Fail("a /Size unlike the table's");
    file.size = static_cast<int>(*size);
    const std::optional<int> root = ReferenceAt(trailer, "/Root");
    if (!root) return Fail("no /Root");
    file.info = ReferenceAt(trailer, "/Info").value_or(0);

    file.catalog.number = *root;
    if (!Dictionary(*root, file.catalog.dictionary)) return std::nullopt;
    const std::optional<int> pageTree = ReferenceAt(file.catalog.dictionary, "/Pages");
    if (!pageTree) return Fail("a catalog without /Pages");
    file.pageTree = *pageTree;
    std::string tree;
    if (!Dictionary(*pageTree, tree)) return std::nullopt;
    const std::optional<std::size_t> kids = ValueOf(tree, "/Kids");
    if (!kids) return Fail("a page tree without /Kids");
    Cursor list(tree, *kids);
    if (!list.Word("[")) return Fail("/Kids is not an array");
    while (!list.Word("]")) {
      const std::optional<int> kid = list.Reference();
      if (!kid) return Fail("/Kids holds something other than references");
      DrawnFile::Page page;
      page.number = *kid;
      if (!Dictionary(*kid, page.dictionary)) return std::nullopt;
      if (!NameIs(page.dictionary, "/Type", "/Page")) return Fail("a page tree with more than one level");
      const std::optional<std::size_t> box = ValueOf(page.dictionary, "/MediaBox");
      if (!box) return Fail("a page without its /MediaBox");
      Cursor corners(page.dictionary, *box);
      std::optional<double> values[4];
      if (!corners.Word("[")) return Fail("a /MediaBox that is not an array");
      for (auto& value : values) value = corners.Number();
      if (!values[1] || !values[3] || !corners.Word("]")) return Fail("a /MediaBox of other than four numbers");
      page.height = *values[3] - *values[1];
      if (const std::optional<int> resources = ReferenceAt(page.dictionary, "/Resources")) {
        page.resources.number = *resources;
        if (!Dictionary(*resources, page.resources.dictionary)) return std::nullopt;
      }
      file.pages.push_back(std::move(page));
    }
    if (!ReadToUnicodeMaps(file)) return std::nullopt;
    return file;
  }

 private:
  std::nullopt_t Fail(const std::string& what) {
    error_ = "the drawn PDF pages are not laid out as expected: " + what;
    return std::nullopt;
  }

  // A classic table: "xref", subsections "first count", 20-byte entries.
  bool ReadTable(std::size_t at) {
    Cursor cursor(pdf_, at);
    if (!cursor.Word("xref")) return Fail("startxref does not point at a table"), false;
    for (;;) {
      Cursor peek = cursor;
      if (peek.Word("trailer")) {
        tableEnd_ = peek.At();
        return true;
      }
      const std::optional<long long> first = cursor.Integer();
      const std::optional<long long> count = cursor.Integer();
      if (!first || !count || *first + *count > 10'000'000) return Fail("a damaged table section"), false;
      cursor.Skip();
      std::size_t entry = cursor.At();
      if (static_cast<unsigned long long>(*count) * 20 > pdf_.size() - entry) return Fail("a cut table"), false;
      if (offsets_.size() < static_cast<std::size_t>(*first + *count))
        offsets_.resize(static_cast<std::size_t>(*first + *count), 0);
      for (long long i = 0; i < *count; ++i, entry += 20) {
        const std::string_view line = pdf_.substr(entry, 20);
        if (line[10] != ' ' || line[16] != ' ' || (line[17] != 'n' && line[17] != 'f'))
          return Fail("a damaged table entry"), false;
        std::size_t offset = 0;
        const auto [end, failure] = std::from_chars(line.data(), line.data() + 10, offset);
        if (failure != std::errc() || end != line.data() + 10) return Fail("a damaged table entry"), false;
        if (line[17] == 'n') offsets_[static_cast<std::size_t>(*first + i)] = offset;
      }
      cursor = Cursor(pdf_, entry);
    }
  }

  // The dictionary that starts at `at` ("<<"), nested ones, strings and
  // names inside it skipped; nothing when it does not end.
  std::optional<std::string_view> DictionaryAt(std::size_t at) const {
    int depth = 0;
    for (std::size_t i = at; i < pdf_.size(); ++i) {
      const char c = pdf_[i];
      if (c == '(') {
        i = StringEnd(pdf_, i);
      } else if (pdf_.compare(i, 2, "<<") == 0) {
        ++depth, ++i;
      } else if (pdf_.compare(i, 2, ">>") == 0) {
        ++i;
        if (--depth == 0) return pdf_.substr(at, i + 1 - at);
      } else if (c == '<') {
        while (i < pdf_.size() && pdf_[i] != '>') ++i;
      }
    }
    return std::nullopt;
  }

  // Where object `number`'s value starts, after "N G obj".
  std::optional<std::size_t> ValueStart(int number) const {
    if (number <= 0 || static_cast<std::size_t>(number) >= offsets_.size() ||
        offsets_[static_cast<std::size_t>(number)] == 0)
      return std::nullopt;
    Cursor cursor(pdf_, offsets_[static_cast<std::size_t>(number)]);
    if (cursor.Integer() != number || !cursor.Integer() || !cursor.Word("obj")) return std::nullopt;
    cursor.Skip();
    return cursor.At();
  }

  // Every font's ToUnicode CMap. Fonts are found among all the objects, as
  // forms have fonts of their own that no page lists.
  bool ReadToUnicodeMaps(DrawnFile& file) {
    std::vector<int> maps;
    for (std::size_t number = 1; number < offsets_.size(); ++number) {
      const std::optional<std::size_t> start = ValueStart(static_cast<int>(number));
      if (!start || pdf_.compare(*start, 2, "<<") != 0) continue;
      const std::optional<std::string_view> dictionary = DictionaryAt(*start);
      if (!dictionary) continue;
      if (const std::optional<int> map = ReferenceAt(*dictionary, "/ToUnicode")) {
        if (std::find(maps.begin(), maps.end(), *map) == maps.end()) maps.push_back(*map);
      }
    }
    for (const int number : maps) {
      DrawnFile::Stream stream{number, {}};
      if (!StreamData(number, stream.data)) return false;
      file.toUnicodeMaps.push_back(std::move(stream));
    }
    return true;
  }

  // A compressed stream's data, inflated.
  bool StreamData(int number, std::string& data) {
    const std::string name = "stream object " + std::to_string(number);
    const std::optional<std::size_t> start = ValueStart(number);
    const std::optional<std::string_view> dictionary =
        start && pdf_.compare(*start, 2, "<<") == 0 ? DictionaryAt(*start) : std::nullopt;
    if (!dictionary) return Fail(name + " has no dictionary"), false;
    if (!NameIs(*dictionary, "/Filter", "/FlateDecode")) return Fail(name + " is not compressed as expected"), false;
    const std::optional<std::size_t> lengthAt = ValueOf(*dictionary, "/Length");
    std::optional<long long> length;
    if (lengthAt) {
      Cursor reference(*dictionary, *lengthAt);
      if (const std::optional<int> object = reference.Reference()) {
        if (const std::optional<std::size_t> value = ValueStart(*object)) length = Cursor(pdf_, *value).Integer();
      } else {
        length = Cursor(*dictionary, *lengthAt).Integer();
      }
    }
    Cursor cursor(pdf_, *start + dictionary->size());
    if (!length || !cursor.Word("stream")) return Fail(name + " has no length or no data"), false;
    std::size_t at = cursor.At();
    if (pdf_.compare(at, 2, "\r\n") == 0)
      at += 2;
    else if (at < pdf_.size() && pdf_[at] == '\n')
      ++at;
    if (static_cast<unsigned long long>(*length) > pdf_.size() - at) return Fail(name + " runs past the file"), false;
    if (!Inflate(pdf_.substr(at, static_cast<std::size_t>(*length)), data))
      return Fail(name + " does not inflate"), false;
    return true;
  }

  // Object `number`'s text, which must be a dictionary and not a stream.
  bool Dictionary(int number, std::string& dictionary) {
    if (number <= 0 || static_cast<std::size_t>(number) >= offsets_.size() ||
        offsets_[static_cast<std::size_t>(number)] == 0)
      return Fail("object " + std::to_string(number) + " is not in the table"), false;
    Cursor cursor(pdf_, offsets_[static_cast<std::size_t>(number)]);
    const std::optional<long long> found = cursor.Integer();
    if (found != number || !cursor.Integer() || !cursor.Word("obj"))
      return Fail("object " + std::to_string(number) + " is not where the table says"), false;
    const std::size_t end = pdf_.find("endobj", cursor.At());
    if (end == std::string_view::npos) return Fail("object " + std::to_string(number) + " has no end"), false;
    std::string_view body = pdf_.substr(cursor.At(), end - cursor.At());
    while (!body.empty() && IsSpace(body.front())) body.remove_prefix(1);
    while (!body.empty() && IsSpace(body.back())) body.remove_suffix(1);
    if (body.size() < 4 || body.substr(0, 2) != "<<" || body.substr(body.size() - 2) != ">>")
      return Fail("object " + std::to_string(number) + " is not a dictionary"), false;
    dictionary.assign(body);
    return true;
  }

  std::string_view pdf_;
  std::string& error_;
  std::vector<std::size_t> offsets_;
  std::size_t tableEnd_ = 0;
};

void AppendHex(std::string& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[(value >> 12) & 15];
  out += kDigits[(value >> 8) & 15];
  out += kDigits[(value >> 4) & 15];
  out += kDigits[value & 15];
}

// The next code point of UTF-8 text, U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0)
    extra = 1, value = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0)
    extra = 2, value = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0)
    extra = 3, value = lead & 0x07;
  else
    return 0xFFFD;
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
    value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (value < kLeast[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
  return value;
}

std::optional<std::string> Deflate(std::string_view data, std::string& out) {
  uLongf length = compressBound(static_cast<uLong>(data.size()));
  out.resize(length);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return "could not compress the PDF structure";
  out.resize(length);
  return std::nullopt;
}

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

std::optional<DrawnFile> ReadDrawnFile(std::string_view pdf, std::string& error) { return Reader(pdf, error).Read(); }

std::optional<std::string> WithoutRepeatedNames(std::string_view resources) {
  std::string out(resources);
  bool changed = false;
  for (const char* kind : {"/XObject", "/Pattern", "/Font", "/Shading"}) {
    const std::optional<std::size_t> at = ValueOf(out, kind);
    if (!at) continue;
    Cursor cursor(out, *at);
    if (!cursor.Word("<<")) continue;
    cursor.Skip();
    const std::size_t start = cursor.At();
    std::vector<std::pair<std::string_view, int>> entries;
    bool repeated = false, plain = true;
    while (!cursor.Word(">>")) {
      const std::optional<std::string_view> name = cursor.Name();
      const std::optional<int> reference = name ? cursor.Reference() : std::nullopt;
      if (!reference) {
        plain = false;
        break;
      }
      const auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == *name; });
      if (same == entries.end()) {
        entries.emplace_back(*name, *reference);
      } else {
        same->second = *reference;  // as readers do: the last one counts
        repeated = true;
      }
    }
    if (!plain || !repeated) continue;
    std::string kept;
    for (const auto& [name, reference] : entries) kept += std::string(name) + ' ' + std::to_string(reference) + " 0 R ";
    kept += ">>";
    out.replace(start, cursor.At() - start, kept);
    changed = true;
  }
  if (!changed) return std::nullopt;
  return out;
}

std::string TextString(std::string_view utf8) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  std::string out;
  if (ascii) {
    out.reserve(utf8.size() + 2);
    out += '(';
    for (const char c : utf8) {
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += c;
    }
    out += ')';
    return out;
  }
  out.reserve(4 * utf8.size() + 6);
  out += "<FEFF";
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, at);
    if (code >= 0x10000) {
      const char32_t rest = code - 0x10000;
      AppendHex(out, 0xD800 + static_cast<unsigned>(rest >> 10));
      AppendHex(out, 0xDC00 + static_cast<unsigned>(rest & 0x3FF));
    } else {
      AppendHex(out, static_cast<unsigned>(code));
    }
  }
  out += '>';
  return out;
}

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
