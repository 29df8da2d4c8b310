// zlib's deflate, the PDF's /FlateDecode, both ways.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mwv::pdf {

// zlib data inflated into `out`, up to a bound no CMap comes near; false
// when it does not inflate whole.
bool Inflate(std::string_view data, std::string& out);

// `data` compressed into `out`; what failed, or nothing.
std::optional<std::string> Deflate(std::string_view data, std::string& out);

}  // namespace mwv::pdf
