#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <type_traits>

#include "store/indexed_array.h"

namespace ww {

inline constexpr std::string_view kFederalFileName = "LEDGRIN.FTT";

// The federal withholding tables and the year's rates and wage bases: the only record of
// LEDGRIN.FTT. Percentage-method tables per filing status, seven brackets each.
struct FederalRec {
    OneBased<double, 7> SWagesOver;
    OneBased<double, 7> SWagesNotOver;
    OneBased<double, 7> STaxAmount;
    OneBased<double, 7> STaxRate;
    OneBased<double, 7> MWagesOver;
    OneBased<double, 7> MWagesNotOver;
    OneBased<double, 7> MTaxAmount;
    OneBased<double, 7> MTaxRate;
    OneBased<double, 7> HOHWagesOver;
    OneBased<double, 7> HOHWagesNotOver;
    OneBased<double, 7> HOHTaxAmount;
    OneBased<double, 7> HOHTaxRate;
    double ExemptionVal;
    double FICARate;
    double MaxFICAWages;
    double MaxFICATax;  // MaxFICAWages x FICARate / 100, rounded to cents
    double MedicareRate;
    double MaxMedicareWages;
    double FUTARate;
    double MaxFUTAWages;
    double MaxFUTATax;  // MaxFUTAWages x FUTARate / 100, rounded to cents
    double MedSurcharge;
    double MedExclWages;
};

// Reads LEDGRIN.FTT in `folder` into `federal`. A missing file is created holding one cleared
// record, which is then read. Throws ERecordSetException with the system's error text when the
// file cannot be created or read, or is shorter than one record; `federal` is then unchanged.
void LoadFederalTables(const std::filesystem::path& folder, FederalRec& federal);

// Writes `federal` as the only record of the existing LEDGRIN.FTT in `folder`. Throws
// ERecordSetException with the system's error text when the file cannot be opened or written.
void SaveFederalTables(const std::filesystem::path& folder, const FederalRec& federal);

static_assert(std::is_standard_layout_v<FederalRec> && std::is_trivially_copyable_v<FederalRec>);
static_assert(sizeof(FederalRec) == 760);
static_assert(offsetof(FederalRec, SWagesOver) == 0);
static_assert(offsetof(FederalRec, SWagesNotOver) == 56);
static_assert(offsetof(FederalRec, STaxAmount) == 112);
static_assert(offsetof(FederalRec, STaxRate) == 168);
static_assert(offsetof(FederalRec, MWagesOver) == 224);
static_assert(offsetof(FederalRec, MWagesNotOver) == 280);
static_assert(offsetof(FederalRec, MTaxAmount) == 336);
static_assert(offsetof(FederalRec, MTaxRate) == 392);
static_assert(offsetof(FederalRec, HOHWagesOver) == 448);
static_assert(offsetof(FederalRec, HOHWagesNotOver) == 504);
static_assert(offsetof(FederalRec, HOHTaxAmount) == 560);
static_assert(offsetof(FederalRec, HOHTaxRate) == 616);
static_assert(offsetof(FederalRec, ExemptionVal) == 672);
static_assert(offsetof(FederalRec, FICARate) == 680);
static_assert(offsetof(FederalRec, MaxFICAWages) == 688);
static_assert(offsetof(FederalRec, MaxFICATax) == 696);
static_assert(offsetof(FederalRec, MedicareRate) == 704);
static_assert(offsetof(FederalRec, MaxMedicareWages) == 712);
static_assert(offsetof(FederalRec, FUTARate) == 720);
static_assert(offsetof(FederalRec, MaxFUTAWages) == 728);
static_assert(offsetof(FederalRec, MaxFUTATax) == 736);
static_assert(offsetof(FederalRec, MedSurcharge) == 744);
static_assert(offsetof(FederalRec, MedExclWages) == 752);

}  // namespace ww
