#pragma once

#include <string>
#include <string_view>

namespace ww {

// Stored texts are single-byte Windows-1252; everything else in the program is UTF-8.
// Characters that Windows-1252 cannot hold become '?'; invalid UTF-8 bytes do as well.
std::string Utf8ToWin1252(std::string_view utf8);
std::string Win1252ToUtf8(std::string_view bytes);

// Windows-1252 text in upper case, accented letters included (é -> É, š -> Š, ÿ -> Ÿ); ß and
// the other characters stay as they are.
std::string Win1252Upper(std::string_view bytes);

}  // namespace ww
