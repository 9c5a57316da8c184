#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ww {

// The 54 jurisdictions in their fixed order: the state table file, the company's per-state
// arrays and every state pick list follow it. Index 1 is AK, 54 is WY.
inline constexpr int kStateCount = 54;
extern const std::array<std::string_view, kStateCount> kStateCodes;
extern const std::array<std::string_view, kStateCount> kStateNames;

// The full name of a two-letter code; a code not in the list leaves `name` unchanged.
void StateNameOf(std::string_view code, std::string& name);
// The 0-based position of a code (case ignored), or 54 when the code is not in the list.
int StateIndexOf(std::string_view code);
// Whether a jurisdiction (by code, case ignored) taxes wages: all do but AK, FL, NV, NH, SD, TN,
// TX, WA and WY. A code not in the list counts as taxing wages.
bool TaxesWages(std::string_view code);
// The code a letter typed into a state box selects, from the 0-based `current` (-1 for none):
// the first code that begins with the letter (case ignored), or the next such code after the
// current one, wrapping. Gives `current` when no code begins with the letter.
int StateIndexForLetter(int current, char32_t letter);

}  // namespace ww
