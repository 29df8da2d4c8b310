#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar_names.h"

namespace mwv {

struct IcuNamesResult;

// The month and weekday names of one language, read from ICU once and owned
// here. The views in Names() stay valid for this object's whole life, also
// after it is moved; a moved-from object may only be destroyed or assigned to.
class IcuCalendarNames {
 public:
  IcuCalendarNames(IcuCalendarNames&&) noexcept;
  IcuCalendarNames& operator=(IcuCalendarNames&&) noexcept;
  ~IcuCalendarNames();

  const CalendarNames& Names() const;

 private:
  struct Storage;
  explicit IcuCalendarNames(std::unique_ptr<const Storage> storage);
  friend IcuNamesResult LoadIcuCalendarNames(std::string_view tag);
  friend bool HasIcuCalendarNames(std::string_view tag);
  // Both of them; the clock's words, the week, the script and the digits,
  // the dearest part, only when asked.
  static IcuNamesResult Read(std::string_view tag, bool withClockAndWeek);

  std::unique_ptr<const Storage> storage_;
};

struct IcuNamesResult {
  std::optional<IcuCalendarNames> names;  // set when ICU has names for the tag
  std::string error;                      // otherwise: what is wrong, naming the tag
};

// The Gregorian month and weekday names for a BCP 47 language tag ("de",
// "pl", "pt-BR"), whatever the process's locale. A tag that is ill-formed, or
// whose language ICU has no names for, gives an error instead: ICU's own
// quiet fallback to the default or root locale is not accepted. Any bytes.
IcuNamesResult LoadIcuCalendarNames(std::string_view tag);

// Whether LoadIcuCalendarNames gives names for the tag, told at a fraction
// of its cost.
bool HasIcuCalendarNames(std::string_view tag);

}  // namespace mwv
