#pragma once

#include <string>
#include <string_view>

namespace mwv {

// Where the date separator comes from; asked afresh for every entry, so a
// change of the regional settings applies from the next entry on.
class DateSeparatorSource {
 public:
  virtual ~DateSeparatorSource() = default;
  virtual std::string DateSeparator() const = 0;
};

// The candidate when it is one character of plain text (utf8_text.h), else "/":
// a locale may give a tab or bytes of another encoding.
std::string SeparatorOrSlash(std::string_view candidate);

// The separator between the first two fields of a strftime-style date format
// ("%d.%m.%Y" gives "."), before the one-character rule is applied.
std::string SeparatorOfDateFormat(std::string_view format);

// The locale's short date format (nl_langinfo(D_FMT) under LC_TIME).
class LocaleDateSeparator final : public DateSeparatorSource {
 public:
  std::string DateSeparator() const override;
};

// A separator chosen once, such as one given on the command line.
class FixedDateSeparator final : public DateSeparatorSource {
 public:
  explicit FixedDateSeparator(std::string separator) : separator_(std::move(separator)) {}
  std::string DateSeparator() const override { return separator_; }

 private:
  std::string separator_;
};

}  // namespace mwv
