#pragma once

#include <string>

namespace ww {

// An amount in the words of a check: "One Thousand Two Hundred Thirty Four and 56/100".
// Amounts below one dollar (negative ones too) read "Zero and 45/100", the cents of the
// absolute amount; a quadrillion or more reads "(Overflow)".
std::string AmountInWords(double amount);

}  // namespace ww
