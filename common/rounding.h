#pragma once

#include <cstdint>

namespace ww {

// Rounds x to d decimals the way an amount is written out and read back: the decimal expansion
// of the double to 15 significant digits is cut after d decimals, the next digit decides and a
// half goes away from zero. Fifteen digits hold every amount of a payroll exactly and drop the
// binary noise of a computation, so an amount whose exact decimal value ends in a half rounds
// up: 0.125 -> 0.13, 2.675 (stored as 2.67499999...) -> 2.68, 1,270.00 x 1.45 % -> 18.42.
// The result is the double nearest to the rounded text. NaN and infinities give 0. Values of
// 1e15 and above have no decimals in 15 digits and come back unchanged.
double RoundTo(double x, int d);

// The same rounding done literally through the text, which RoundTo follows bit for bit; RoundTo
// uses it for values outside its integer path.
double RoundToByText(double x, int d);

inline double RoundCents(double x) {
    return RoundTo(x, 2);
}

// x rounded to whole dollars. 64-bit, so that sums of many yearly totals cannot wrap the way a
// 32-bit result would past $2.1 billion; a value outside the 64-bit range gives 0.
std::int64_t WholeDollars(double x);

}  // namespace ww
