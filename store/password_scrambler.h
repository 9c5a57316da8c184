#pragma once

#include <string>
#include <string_view>

namespace ww {

// Client file passwords (and the bank account numbers of older files) are stored through a
// fixed substitution of the 62 letters and digits by 62 single-byte characters that are neither
// letters nor digits. Texts here are the stored Windows-1252 bytes; a character missing from
// the searched alphabet is dropped.
std::string EncodePassword(std::string_view plain);
std::string DecodePassword(std::string_view scrambled);

}  // namespace ww
