#pragma once

#include <string>
#include <string_view>

#include "common/win1252.h"

namespace ww {

// Without leading and trailing blanks.
inline std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Text in upper case, accented letters included.
inline std::string UpperCase(std::string_view text) {
    return Win1252ToUtf8(Win1252Upper(Utf8ToWin1252(text)));
}

}  // namespace ww
