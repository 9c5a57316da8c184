#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/state_table_status.h"

namespace ww {
namespace {

StateRec Record(const std::string& code, double rate) {
    StateRec s{};
    s.StateCode.Set(code);
    s.S_ButNotOver(1) = s.M_ButNotOver(1) = rate != 0 ? 999999999999.0 : 0;
    s.S_TaxRate(1) = s.M_TaxRate(1) = rate;
    return s;
}

TEST(StateTableStatus, ShippedChangedMissingOrNoWageTax) {
    const StateRec nj = Record("NJ", 1.5);
    StateRec njEdited = nj;
    njEdited.WithValue = 1000;
    StateRec njOtherIndex = nj;
    njOtherIndex.StateIndex = 7;
    StateRec texasWithUi = Record("TX", 0);
    texasWithUi.UnempTaxRate = 0.1;
    texasWithUi.UnempMaxWage = 9000;
    struct Case {
        const char* what;
        StateRec state;
        std::optional<StateRec> shipped;
        StateTableStatus expected;
    };
    const Case cases[] = {
        {"as shipped", nj, nj, StateTableStatus::Shipped},
        {"only the index differs", njOtherIndex, nj, StateTableStatus::Shipped},
        {"a value edited", njEdited, nj, StateTableStatus::Changed},
        {"a table without a shipped one to compare", nj, std::nullopt, StateTableStatus::Changed},
        {"a wage-taxing state left empty", Record("PA", 0), Record("PA", 0),
         StateTableStatus::Missing},
        {"emptied by the user", Record("NJ", 0), nj, StateTableStatus::Missing},
        {"no wage tax, as shipped", Record("TX", 0), Record("TX", 0), StateTableStatus::NoWageTax},
        {"no wage tax, nothing shipped", Record("TX", 0), std::nullopt,
         StateTableStatus::NoWageTax},
        {"no wage tax, a rate entered", texasWithUi, Record("TX", 0), StateTableStatus::Changed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableStatusOf(c.state, c.shipped), c.expected) << c.what;
    EXPECT_EQ(TableStatusText(StateTableStatus::Missing),
              "No table: no state income tax is withheld");
}

}  // namespace
}  // namespace ww
