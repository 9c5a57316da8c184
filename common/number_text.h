#pragma once

#include <string>
#include <string_view>

namespace ww {

// A number in its shortest general form with up to 15 significant digits: 100 for 100.00,
// 10.75, -0.5; exponent form from 1e15 on and below 1e-4.
std::string ShortestText(double x);

// A number written by a display pattern: literal text around a number part of "0", an optional
// "," for grouped thousands and "." with one "0" per decimal, as in ",0.00" -> "1,234.56" and
// "***,0.00" -> "***1,234.56". Rounded like RoundTo; a negative number gets its minus sign in
// front of the whole text.
std::string FormatFloat(std::string_view pattern, double x);

}  // namespace ww
