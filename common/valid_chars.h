#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace ww {

// The 8-bit character codes a text field accepts.
using CharSet = std::bitset<256>;

// Reads a character list such as "[0..9,-]" or "[A..Z,a..z, ]": between the brackets, items
// separated by ','; "x..y" is a range, 'c' a quoted character, other characters replace what
// was read before in the item (so leading blanks vanish and a lone blank is the blank), an
// empty item is code 0. "[]" holds no item. A list without the brackets gives the empty set.
CharSet ParseValidChars(std::string_view list);

// The typing filter of a text field. An empty set means no filtering.
class CharFilter {
public:
    const std::string& ValidChars() const { return validChars_; }
    // A list that differs from the current one replaces it and the set; a list without the
    // brackets is kept as "Invalid format " and the list, and filters nothing.
    void SetValidChars(std::string_view list);
    const CharSet& ValidCharSet() const { return set_; }
    // Backspace always passes; with a set, codes outside it (every code above 255) do not.
    bool Accepts(char32_t ch) const;

private:
    std::string validChars_ = "[]";
    CharSet set_;
};

}  // namespace ww
