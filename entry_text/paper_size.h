#pragma once

#include "planner_choices.h"

namespace mwv {

inline constexpr PdfPageSize kA4Page{595.276, 841.89};
inline constexpr PdfPageSize kLetterPage{612, 792};

// Where the paper a user prints on comes from.
class PaperSizeSource {
 public:
  virtual ~PaperSizeSource() = default;
  virtual PdfPageSize PaperSize() const = 0;
};

// Letter for a paper of 216 x 279 mm, A4 for every other size, as the two
// sizes locales use; an unreadable size (0 x 0) is A4 too.
PdfPageSize PaperOfMillimetres(int width, int height);

// The locale's paper (glibc's LC_PAPER), read from the environment at each
// call without changing the program's own locale.
class LocalePaperSize final : public PaperSizeSource {
 public:
  PdfPageSize PaperSize() const override;
};

// A paper chosen once, such as in tests.
class FixedPaperSize final : public PaperSizeSource {
 public:
  explicit FixedPaperSize(PdfPageSize size) : size_(size) {}
  PdfPageSize PaperSize() const override { return size_; }

 private:
  PdfPageSize size_;
};

}  // namespace mwv
