#include "needed_libraries.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace mwv {
namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using Dynamic = ElfW(Dyn);
using Address = ElfW(Addr);

#if __SIZEOF_POINTER__ == 8
constexpr unsigned char kClass = ELFCLASS64;
#else
constexpr unsigned char kClass = ELFCLASS32;
#endif

// A structure at `offset` of the file, if the whole of it is there.
template <class Record>
std::optional<Record> RecordAt(const std::string& file, std::size_t offset) {
  if (offset > file.size() || file.size() - offset < sizeof(Record)) return std::nullopt;
  Record record;
  std::memcpy(&record, file.data() + offset, sizeof(Record));
  return record;
}

// Where the loaded address `address` lies in the file, by the segment that maps it.
std::optional<std::size_t> FileOffsetOf(const std::vector<ProgramHeader>& segments, Address address) {
  for (const ProgramHeader& segment : segments) {
    if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz) {
      return static_cast<std::size_t>(segment.p_offset + (address - segment.p_vaddr));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> NeededLibraries(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (!stream.eof() && stream.fail()) return std::nullopt;

  const std::optional<Header> header = RecordAt<Header>(file, 0);
  if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != kClass ||
      header->e_phentsize != sizeof(ProgramHeader)) {
    return std::nullopt;
  }
  std::vector<ProgramHeader> segments;
  std::optional<ProgramHeader> dynamicSegment;
  for (std::size_t i = 0; i < header->e_phnum; ++i) {
    const std::optional<ProgramHeader> segment =
        RecordAt<ProgramHeader>(file, header->e_phoff + i * sizeof(ProgramHeader));
    if (!segment) return std::nullopt;
    segments.push_back(*segment);
    if (segment->p_type == PT_DYNAMIC) dynamicSegment = segment;
  }
  if (!dynamicSegment) return std::vector<std::string>();  // links nothing
  if (dynamicSegment->p_offset > file.size() || file.size() - dynamicSegment->p_offset < dynamicSegment->p_filesz) {
    return std::nullopt;
  }

  std::vector<std::size_t> nameOffsets;
  std::optional<Address> strings;
  std::size_t stringsSize = 0;
  for (std::size_t at = dynamicSegment->p_offset; at < dynamicSegment->p_offset + dynamicSegment->p_filesz;
       at += sizeof(Dynamic)) {
    const std::optional<Dynamic> entry = RecordAt<Dynamic>(file, at);
    if (!entry) return std::nullopt;
    if (entry->d_tag == DT_NULL) break;
    if (entry->d_tag == DT_NEEDED) nameOffsets.push_back(entry->d_un.d_val);
    if (entry->d_tag == DT_STRTAB) strings = entry->d_un.d_ptr;
    if (entry->d_tag == DT_STRSZ) stringsSize = entry->d_un.d_val;
  }
  if (nameOffsets.empty()) return std::vector<std::string>();
  const std::optional<std::size_t> table = strings ? FileOffsetOf(segments, *strings) : std::nullopt;
  if (!table || *table > file.size() || file.size() - *table < stringsSize) return std::nullopt;

  const std::string_view names(file.data() + *table, stringsSize);
  std::vector<std::string> libraries;
  for (const std::size_t offset : nameOffsets) {
    if (offset >= names.size()) return std::nullopt;
    const std::size_t end = names.find('\0', offset);
    if (end == std::string_view::npos) return std::nullopt;
    libraries.emplace_back(names.substr(offset, end - offset));
  }
  return libraries;
}

std::optional<std::string> FirstMissingLibrary(const std::vector<std::string>& libraries) {
  for (const std::string& library : libraries) {
    void* const handle = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
      ::dlerror();  // its message is not needed
      return library;
    }
    ::dlclose(handle);
  }
  return std::nullopt;
}

}  // namespace mwv
