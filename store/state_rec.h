#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/short_string.h"
#include "store/indexed_array.h"
#include "store/stored_bool.h"

namespace ww {

// One jurisdiction's tax table in LEDGRIN.ST; record n holds StateIndex n. Names ending in 1
// and 2 are the single and married variants of the same value.
struct StateRec {
    ShortString<2> StateCode;
    std::uint8_t pad_3[1];
    std::int32_t StateIndex;
    OneBased<double, 12> S_Over;
    OneBased<double, 12> S_ButNotOver;
    OneBased<double, 12> S_TaxAmount;
    OneBased<double, 12> S_TaxRate;
    OneBased<double, 12> M_Over;
    OneBased<double, 12> M_ButNotOver;
    OneBased<double, 12> M_TaxAmount;
    OneBased<double, 12> M_TaxRate;
    double UnempTaxRate;
    double UnempMaxWage;
    double BaseWages;
    double DisbTaxRate;
    double DisbMaxWage;
    StoredBool MinusFedTax;
    StoredBool WholeDollar;
    std::uint8_t pad_818[6];
    double WithValue;
    double TaxCredit1;
    double TaxCredit2;
    double TaxCreditPer1;
    double TaxCreditPer2;
    double MinStdDeduct1;
    double MinStdDeduct2;
    double MaxStdDeduct1;
    double MaxStdDeduct2;
    double StdDeductPct1;
    double StdDeductPct2;
    StoredBool Allow401k;
    StoredBool Allow403b;
    StoredBool Allow408k6;
    StoredBool Allow457b;
    StoredBool AllowIRASimp;
    StoredBool AllowCafPlan;
    std::uint8_t pad_918[2];
};

// Record 1 of a new state file: "AK" with its unemployment and disability wage bases, zero
// elsewhere (StateIndex included).
void FirstStateDefaults(StateRec& state);

// Puts record 1's fixed code "AK" and StateIndex 0 back where they were changed, keeping the
// rates and bases; true when it changed something.
bool KeepFirstStateIdentity(StateRec& state);

// A record of a newly built state file: its code and StateIndex 1..54, zero elsewhere.
void NewStateDefaults(StateRec& state, int stateIndex);

static_assert(std::is_standard_layout_v<StateRec> && std::is_trivially_copyable_v<StateRec>);
static_assert(sizeof(StateRec) == 920);
static_assert(offsetof(StateRec, StateCode) == 0);
static_assert(offsetof(StateRec, pad_3) == 3);
static_assert(offsetof(StateRec, StateIndex) == 4);
static_assert(offsetof(StateRec, S_Over) == 8);
static_assert(offsetof(StateRec, S_ButNotOver) == 104);
static_assert(offsetof(StateRec, S_TaxAmount) == 200);
static_assert(offsetof(StateRec, S_TaxRate) == 296);
static_assert(offsetof(StateRec, M_Over) == 392);
static_assert(offsetof(StateRec, M_ButNotOver) == 488);
static_assert(offsetof(StateRec, M_TaxAmount) == 584);
static_assert(offsetof(StateRec, M_TaxRate) == 680);
static_assert(offsetof(StateRec, UnempTaxRate) == 776);
static_assert(offsetof(StateRec, UnempMaxWage) == 784);
static_assert(offsetof(StateRec, BaseWages) == 792);
static_assert(offsetof(StateRec, DisbTaxRate) == 800);
static_assert(offsetof(StateRec, DisbMaxWage) == 808);
static_assert(offsetof(StateRec, MinusFedTax) == 816);
static_assert(offsetof(StateRec, WholeDollar) == 817);
static_assert(offsetof(StateRec, pad_818) == 818);
static_assert(offsetof(StateRec, WithValue) == 824);
static_assert(offsetof(StateRec, TaxCredit1) == 832);
static_assert(offsetof(StateRec, TaxCredit2) == 840);
static_assert(offsetof(StateRec, TaxCreditPer1) == 848);
static_assert(offsetof(StateRec, TaxCreditPer2) == 856);
static_assert(offsetof(StateRec, MinStdDeduct1) == 864);
static_assert(offsetof(StateRec, MinStdDeduct2) == 872);
static_assert(offsetof(StateRec, MaxStdDeduct1) == 880);
static_assert(offsetof(StateRec, MaxStdDeduct2) == 888);
static_assert(offsetof(StateRec, StdDeductPct1) == 896);
static_assert(offsetof(StateRec, StdDeductPct2) == 904);
static_assert(offsetof(StateRec, Allow401k) == 912);
static_assert(offsetof(StateRec, Allow403b) == 913);
static_assert(offsetof(StateRec, Allow408k6) == 914);
static_assert(offsetof(StateRec, Allow457b) == 915);
static_assert(offsetof(StateRec, AllowIRASimp) == 916);
static_assert(offsetof(StateRec, AllowCafPlan) == 917);
static_assert(offsetof(StateRec, pad_918) == 918);

}  // namespace ww
