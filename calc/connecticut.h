#pragma once

#include <cstdint>

namespace ww {

// Connecticut's withholding rules by the yearly state wage in whole dollars: the personal
// exemption that replaces the standard deduction, and the factor that the yearly tax after
// credits is multiplied by. `married` picks the married side of the tables.
double ConnecticutExemption(std::int64_t yearlyWage, bool married);
double ConnecticutCreditFactor(std::int64_t yearlyWage, bool married);

}  // namespace ww
