#pragma once

#include <cstdint>

namespace ww {

// Pay periods a year of a PayFrequency: 1 weekly 52, 2 biweekly 26, 3 semimonthly 24,
// 4 monthly 12. Any other stored value has no periods and gives 0.
int PeriodsPerYear(std::uint8_t payFrequency);

// One period's share of a yearly amount; 0 when there are no periods, so that a damaged pay
// frequency withholds nothing from the yearly tables rather than dividing by zero.
inline double PerPeriod(double yearly, int periods) {
    return periods > 0 ? yearly / periods : 0;
}

}  // namespace ww
