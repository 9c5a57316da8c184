#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/short_string.h"
#include "store/indexed_array.h"
#include "store/stored_bool.h"

namespace ww {

// One city's tax table in LEDGRIN.CIT; record 1 is always the zero-tax city "NONE". Like the
// state table but with 10 brackets and integer standard deduction percentages.
struct CityRec {
    ShortString<6> CityName;
    std::uint8_t pad_7[1];
    OneBased<double, 10> S_Over;
    OneBased<double, 10> S_ButNotOver;
    OneBased<double, 10> S_TaxAmount;
    OneBased<double, 10> S_TaxRate;
    OneBased<double, 10> M_Over;
    OneBased<double, 10> M_ButNotOver;
    OneBased<double, 10> M_TaxAmount;
    OneBased<double, 10> M_TaxRate;
    double WithValue;
    double TaxCredit1;
    double TaxCredit2;
    double TaxCreditPer1;
    double TaxCreditPer2;
    double MinStdDeduct1;
    double MinStdDeduct2;
    double MaxStdDeduct1;
    double MaxStdDeduct2;
    std::int32_t StdDeductPct1;
    std::int32_t StdDeductPct2;
    StoredBool Allow401k;
    StoredBool Allow403b;
    StoredBool Allow408k6;
    StoredBool Allow457b;
    StoredBool AllowIRASimp;
    StoredBool AllowCafPlan;
    std::uint8_t pad_734[2];
};

// Record 1 of the city file, written when the file is built and on every open: "NONE", zero
// elsewhere.
void FirstCityDefaults(CityRec& city);

static_assert(std::is_standard_layout_v<CityRec> && std::is_trivially_copyable_v<CityRec>);
static_assert(sizeof(CityRec) == 736);
static_assert(offsetof(CityRec, CityName) == 0);
static_assert(offsetof(CityRec, pad_7) == 7);
static_assert(offsetof(CityRec, S_Over) == 8);
static_assert(offsetof(CityRec, S_ButNotOver) == 88);
static_assert(offsetof(CityRec, S_TaxAmount) == 168);
static_assert(offsetof(CityRec, S_TaxRate) == 248);
static_assert(offsetof(CityRec, M_Over) == 328);
static_assert(offsetof(CityRec, M_ButNotOver) == 408);
static_assert(offsetof(CityRec, M_TaxAmount) == 488);
static_assert(offsetof(CityRec, M_TaxRate) == 568);
static_assert(offsetof(CityRec, WithValue) == 648);
static_assert(offsetof(CityRec, TaxCredit1) == 656);
static_assert(offsetof(CityRec, TaxCredit2) == 664);
static_assert(offsetof(CityRec, TaxCreditPer1) == 672);
static_assert(offsetof(CityRec, TaxCreditPer2) == 680);
static_assert(offsetof(CityRec, MinStdDeduct1) == 688);
static_assert(offsetof(CityRec, MinStdDeduct2) == 696);
static_assert(offsetof(CityRec, MaxStdDeduct1) == 704);
static_assert(offsetof(CityRec, MaxStdDeduct2) == 712);
static_assert(offsetof(CityRec, StdDeductPct1) == 720);
static_assert(offsetof(CityRec, StdDeductPct2) == 724);
static_assert(offsetof(CityRec, Allow401k) == 728);
static_assert(offsetof(CityRec, AllowCafPlan) == 733);
static_assert(offsetof(CityRec, pad_734) == 734);

}  // namespace ww
