#include "drawn_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "flate.h"
#include "pdf_tokens.h"

namespace mwv::pdf {
namespace {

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

}  // namespace mwv::pdf
