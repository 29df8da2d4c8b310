// A module's name bound to the interface it offers: the front that opens a
// module and the entry that offers it name it with the same constant, so the
// two cannot disagree on the type behind the loader's untyped pointer.
#pragma once

#include <string_view>
#include <type_traits>

namespace mwv {

template <class Offered>
struct ModuleName {
  using Interface = Offered;
  std::string_view name;  // its file is <name>.so
};

// The interface named by a ModuleName constant, as decltype gives its type.
template <class Name>
using InterfaceOf = typename std::remove_cvref_t<Name>::Interface;

}  // namespace mwv
