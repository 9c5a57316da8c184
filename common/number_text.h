#pragma once

#include <string>

namespace ww {

// A number in its shortest general form with up to 15 significant digits: 100 for 100.00,
// 10.75, -0.5; exponent form from 1e15 on and below 1e-4.
std::string ShortestText(double x);

}  // namespace ww
