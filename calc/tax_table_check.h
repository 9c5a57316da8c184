#pragma once

#include <string_view>

#include "store/city_rec.h"
#include "store/state_rec.h"

namespace ww {

// A "But Not Over" of this amount marks the open-ended last row of a state or city table.
inline constexpr double kOpenEndedWages = 999999999999.0;

extern const std::string_view kStateTableMessage;
extern const std::string_view kCityTableMessage;

// The table checks of the state and city screens. They only test which fields of a row are
// filled (not 0), not that the brackets are in order: a filled "But Not Over" or rate in the
// first row needs the other; a row below needs all four once any of its wages or rate is
// filled; a positive tax amount needs its row's other three. The state also needs a wage
// maximum for a positive unemployment or disability rate, the city a name.
bool StateTableCheck(const StateRec& state);
bool CityTableCheck(const CityRec& city);

// "Calculate Tax Amount": each row's tax amount from the row above, both tables, rows computed
// in order; the row after an open-ended row keeps its amount.
void CalculateTaxAmounts(StateRec& state);
void CalculateTaxAmounts(CityRec& city);

}  // namespace ww
