#include "paper_size.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace mwv {

PdfPageSize PaperOfMillimetres(int width, int height) { return width == 216 && height == 279 ? kLetterPage : kA4Page; }

PdfPageSize LocalePaperSize::PaperSize() const {
#ifdef __GLIBC__
  // A locale object of its own: setlocale would change every later
  // conversion of the program, and is not safe beside other threads.
  const locale_t paper = newlocale(LC_PAPER_MASK, "", nullptr);
  if (paper == nullptr) return kA4Page;
  // glibc hands these numbers over in place of a string pointer.
  const auto number = [paper](nl_item item) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(item, paper)));
  };
  const PdfPageSize size = PaperOfMillimetres(number(_NL_PAPER_WIDTH), number(_NL_PAPER_HEIGHT));
  freelocale(paper);
  return size;
#else
  return kA4Page;
#endif
}

}  // namespace mwv
