#include "store/states.h"

#include <cctype>

namespace ww {

const std::array<std::string_view, kStateCount> kStateCodes = {
    "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "GU", "HI", "IA",
    "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT",
    "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA", "PR", "RI",
    "SC", "SD", "TN", "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY"};

const std::array<std::string_view, kStateCount> kStateNames = {
    "Alaska",         "Alabama",        "Arkansas",       "Arizona",        "California",
    "Colorado",       "Connecticut",    "District of Columbia", "Delaware", "Florida",
    "Georgia",        "Guam",           "Hawaii",         "Iowa",           "Idaho",
    "Illinois",       "Indiana",        "Kansas",         "Kentucky",       "Louisiana",
    "Massachusetts",  "Maryland",       "Maine",          "Michigan",       "Minnesota",
    "Missouri",       "Mississippi",    "Montana",        "North Carolina", "North Dakota",
    "Nebraska",       "New Hampshire",  "New Jersey",     "New Mexico",     "Nevada",
    "New York",       "Ohio",           "Oklahoma",       "Oregon",         "Pennsylvania",
    "Puerto Rico",    "Rhode Island",   "South Carolina", "South Dakota",   "Tennessee",
    "Texas",          "Utah",           "Virginia",       "Virgin Islands", "Vermont",
    "Washington",     "Wisconsin",      "West Virginia",  "Wyoming"};

int StateIndexOf(std::string_view code) {
    if (code.size() != 2) return kStateCount;
    const char up[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(code[0]))),
                        static_cast<char>(std::toupper(static_cast<unsigned char>(code[1])))};
    for (int i = 0; i < kStateCount; ++i)
        if (kStateCodes[i] == std::string_view(up, 2)) return i;
    return kStateCount;
}

void StateNameOf(std::string_view code, std::string& name) {
    for (int i = 0; i < kStateCount; ++i)
        if (kStateCodes[i] == code) {
            name = kStateNames[i];
            return;
        }
}

int StateIndexForLetter(int current, char32_t letter) {
    if (letter >= 'a' && letter <= 'z') letter = letter - 'a' + 'A';
    auto begins = [letter](int i) { return static_cast<char32_t>(kStateCodes[i][0]) == letter; };
    const bool onLetter = current >= 0 && current < kStateCount && begins(current);
    const int start = onLetter ? current + 1 : 0;
    for (int n = 0; n < kStateCount; ++n) {
        const int i = (start + n) % kStateCount;
        if (begins(i)) return i;
    }
    return current;
}

bool TaxesWages(std::string_view code) {
    static constexpr std::string_view kWithoutWageTax[] = {"AK", "FL", "NV", "NH", "SD",
                                                           "TN", "TX", "WA", "WY"};
    const int index = StateIndexOf(code);
    if (index == kStateCount) return true;
    for (std::string_view c : kWithoutWageTax)
        if (kStateCodes[index] == c) return false;
    return true;
}

}  // namespace ww
