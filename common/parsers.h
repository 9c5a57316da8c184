#pragma once

#include <cstdint>
#include <string_view>

namespace ww {

// Numbers typed by the user. Both parsers first drop every character they do not use
// ("$1,234" reads as 1234), then convert what is left; they never throw.

// Keeps '-' and digits. A blank text, a lone "-", anything left that is not one optional '-'
// followed by digits ("1-2", "--5") and a number outside the 32-bit range all give 0.
std::int32_t ParseInteger(std::string_view text);

// Keeps '-', '.' and digits. Anything left that does not convert as a whole ("1.2.3", "-",
// "") and a number beyond the range of a double give 0.
double ParseDecimal(std::string_view text);

}  // namespace ww
