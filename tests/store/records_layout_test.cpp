#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "raw_bytes.h"
#include "store/city_rec.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"
#include "store/federal_rec.h"
#include "store/state_rec.h"

namespace ww {
namespace {

using test::Bytes;
using test::Differences;
using test::ImageOf;
using test::LittleEndian;
using test::TextImage;

// Writing one field of a cleared record must change exactly the bytes at its stored offset.
template <typename Rec>
struct FieldCase {
    const char* field;
    std::size_t offset;
    std::function<void(Rec&)> set;
    Bytes stored;
};

template <typename Rec>
void CheckFieldCases(const std::vector<FieldCase<Rec>>& cases) {
    for (const auto& c : cases) {
        Rec rec{};
        c.set(rec);
        Bytes want(sizeof(Rec), 0);
        test::Put(want, c.offset, c.stored);
        EXPECT_EQ(Differences(ImageOf(rec), want), "") << c.field << " at " << c.offset;
    }
}

const Bytes kTrue = {1};

double ReadDouble(const Bytes& image, std::size_t offset) {
    double value;
    std::memcpy(&value, image.data() + offset, sizeof value);
    return value;
}

TEST(RecordLayout, EmployeeFieldsLieAtTheirStoredOffsets) {
    using R = EmployeeRec;
    CheckFieldCases<R>({
        {"EmployeeNum", 0, [](R& r) { r.EmployeeNum = 4711; }, LittleEndian<std::int32_t>(4711)},
        {"LastName", 4, [](R& r) { r.LastName = "Smithers"; }, TextImage("Smithers", 18)},
        {"StateIndex", 192, [](R& r) { r.StateIndex = 33; }, LittleEndian<std::int32_t>(33)},
        {"CityIndex", 204, [](R& r) { r.CityIndex = 2; }, LittleEndian<std::int32_t>(2)},
        {"Gender", 222, [](R& r) { r.Gender = 'F'; }, LittleEndian<std::uint16_t>('F')},
        {"SocSecNum", 224, [](R& r) { r.SocSecNum = "123-45-6780"; }, TextImage("123-45-6780", 11)},
        {"PayFrequency", 555, [](R& r) { r.PayFrequency = 3; }, {3}},
        {"HeadOfHousehold", 558, [](R& r) { r.HeadOfHousehold = true; }, kTrue},
        {"CheckNumber", 816, [](R& r) { r.CheckNumber = 1001; }, LittleEndian<std::int32_t>(1001)},
        {"AccountType", 881, [](R& r) { r.AccountType = "Checking"; }, TextImage("Checking", 8)},
        {"GrossWages.Mtd", 1416, [](R& r) { r.GrossWages.Mtd = 812.5; }, LittleEndian(812.5)},
        {"NetPay.Ytd", 2072, [](R& r) { r.NetPay.Ytd = 20123.45; }, LittleEndian(20123.45)},
        {"UserAction(15)", 3430, [](R& r) { r.UserAction(15) = 7; }, {7}},
        {"UserTaxExempt(10)", 3440, [](R& r) { r.UserTaxExempt(10) = true; }, kTrue},
        {"UserCafePlan(6)", 3441, [](R& r) { r.UserCafePlan(6) = true; }, kTrue},
        {"UserTaxDeferred(10)", 3450, [](R& r) { r.UserTaxDeferred(10) = true; }, kTrue},
        {"UserMaxAmt(1)", 3456, [](R& r) { r.UserMaxAmt(1) = 5000; }, LittleEndian(5000.0)},
        {"RDepCareBen", 3576, [](R& r) { r.RDepCareBen = 25; }, LittleEndian(25.0)},
        {"RNonQualPlan", 3728, [](R& r) { r.RNonQualPlan = 40; }, LittleEndian(40.0)},
        {"FW2Box12Code4", 3777, [](R& r) { r.FW2Box12Code4 = "DD"; }, TextImage("DD", 2)},
        {"FW2Box14Desc3", 3841, [](R& r) { r.FW2Box14Desc3 = "NJ SDI"; }, TextImage("NJ SDI", 10)},
        {"FW4Box3", 3948, [](R& r) { r.FW4Box3 = 4000; }, LittleEndian<std::int32_t>(4000)},
        {"F1095CBox14(0)", 3974, [](R& r) { r.F1095CBox14(0) = "1E"; }, TextImage("1E", 2)},
        {"F1095CBox14(12)", 4010, [](R& r) { r.F1095CBox14(12) = "1H"; }, TextImage("1H", 2)},
        {"F1095CBox15(12)", 4112, [](R& r) { r.F1095CBox15(12) = 99.5; }, LittleEndian(99.5)},
        {"F1095CCovName(18)", 4857, [](R& r) { r.F1095CCovName(18) = "Ann"; },
         TextImage("Ann", 40)},
        {"F1095CCovSSN(2)", 4910, [](R& r) { r.F1095CCovSSN(2) = "1"; }, TextImage("1", 11)},
        {"F1095CCovMonth(1)(1)", 5330, [](R& r) { r.F1095CCovMonth(1)(1) = true; }, kTrue},
        {"F1095CCovMonth(18)(12)", 5545, [](R& r) { r.F1095CCovMonth(18)(12) = true; }, kTrue},
        {"HistCheckNumber(65)", 5808, [](R& r) { r.HistCheckNumber(65) = 77; },
         LittleEndian<std::int32_t>(77)},
        {"HistNetPay(1)", 24536, [](R& r) { r.HistNetPay(1) = 612.3; }, LittleEndian(612.3)},
        {"HistDisbEarnings(65)", 43768, [](R& r) { r.HistDisbEarnings(65) = 1.5; },
         LittleEndian(1.5)},
        {"LegacySSN", 43776, [](R& r) { r.LegacySSN = 123456789; }, LittleEndian(123456789.0)},
        {"EmployeeAge", 44016, [](R& r) { r.EmployeeAge = 39; }, LittleEndian<std::int32_t>(39)},
        {"F1095CBox17(12)", 44388, [](R& r) { r.F1095CBox17(12) = "08601"; },
         TextImage("08601", 20)},
    });
}

TEST(RecordLayout, AccumulatorsByNumberMatchTheStoredItemOrder) {
    EmployeeRec rec{};
    for (int k = 0; k < kAccumCount; ++k)
        for (int c = 1; c <= 4; ++c) rec.Accum(k)[static_cast<PeriodColumn>(c)] = k * 10 + c;

    const Bytes image = ImageOf(rec);
    for (int k = 0; k < kAccumCount; ++k)
        for (int c = 1; c <= 4; ++c)
            ASSERT_EQ(ReadDouble(image, 896 + 32 * k + 8 * (c - 1)), k * 10 + c)
                << "item " << k << " column " << c;

    EXPECT_EQ(&rec.Accum(0), &rec.Wages);
    EXPECT_EQ(&rec.Accum(16), &rec.GrossWages);
    EXPECT_EQ(&rec.Accum(36), &rec.NetPay);
    EXPECT_EQ(&rec.Accum(69), &rec.TPSPGross);
    EXPECT_EQ(&rec.Accum(74), &rec.DICompWages);
}

TEST(RecordLayout, HistoryByItemAndSlotMatchesTheStoredArrays) {
    EmployeeRec rec{};
    for (int k = 0; k < kHistItemCount; ++k)
        for (int n = 1; n <= kHistSlotCount; ++n) rec.Hist(k)(n) = k * 100 + n;

    const Bytes image = ImageOf(rec);
    for (int k = 0; k < kHistItemCount; ++k)
        for (int n = 1; n <= kHistSlotCount; ++n)
            ASSERT_EQ(ReadDouble(image, 5816 + 520 * k + 8 * (n - 1)), k * 100 + n)
                << "item " << k << " slot " << n;

    EXPECT_EQ(&rec.Hist(0), &rec.HistWages);
    EXPECT_EQ(&rec.Hist(36), &rec.HistNetPay);
    EXPECT_EQ(&rec.Hist(72), &rec.HistDisbEarnings);
}

TEST(RecordLayout, CompanyFieldsLieAtTheirStoredOffsets) {
    using R = CompanyRec;
    CheckFieldCases<R>({
        {"Name", 0, [](R& r) { r.Name = "KLX Payroll"; }, TextImage("KLX Payroll", 45)},
        {"TradeName", 46, [](R& r) { r.TradeName = "KLX"; }, TextImage("KLX", 45)},
        {"StateID(1)", 349, [](R& r) { r.StateID(1) = "AK-1"; }, TextImage("AK-1", 16)},
        {"StateID(54)", 1250, [](R& r) { r.StateID(54) = "WY-9"; }, TextImage("WY-9", 16)},
        {"StateID2(33)", 1811, [](R& r) { r.StateID2(33) = "NJ-2"; }, TextImage("NJ-2", 16)},
        {"UnempTaxRate(33)", 2448, [](R& r) { r.UnempTaxRate(33) = 2.6825; }, LittleEndian(2.6825)},
        {"UnempMaxWage(1)", 2624, [](R& r) { r.UnempMaxWage(1) = 34100; }, LittleEndian(34100.0)},
        {"DisbMaxWage(54)", 3912, [](R& r) { r.DisbMaxWage(54) = 1; }, LittleEndian(1.0)},
        {"CurrentState", 3920, [](R& r) { r.CurrentState = 33; }, LittleEndian<std::int32_t>(33)},
        {"IncludeTips", 3925, [](R& r) { r.IncludeTips = true; }, kTrue},
        {"UserItemName(1)", 3926, [](R& r) { r.UserItemName(1) = "Mileage"; },
         TextImage("Mileage", 20)},
        {"UserItemName(6)", 4031, [](R& r) { r.UserItemName(6) = "Union"; },
         TextImage("Union", 20)},
        {"UserItemName(15)", 4220, [](R& r) { r.UserItemName(15) = "Match"; },
         TextImage("Match", 20)},
        {"F1094CBox18", 4460, [](R& r) { r.F1094CBox18 = 12; }, LittleEndian<std::int32_t>(12)},
        {"F1094CBox22(4)", 4477, [](R& r) { r.F1094CBox22(4) = true; }, kTrue},
        {"F1094CBoxaY(0)", 4478, [](R& r) { r.F1094CBoxaY(0) = true; }, kTrue},
        {"F1094CBoxb(12)", 4552, [](R& r) { r.F1094CBoxb(12) = 8; }, LittleEndian<std::int32_t>(8)},
        {"F1094CBoxe(12)", 4646, [](R& r) { r.F1094CBoxe(12) = 'A'; },
         LittleEndian<std::uint16_t>('A')},
        {"F1094CMemberName(30)", 5837, [](R& r) { r.F1094CMemberName(30) = "Sub"; },
         TextImage("Sub", 40)},
        {"F1094CMemberEIN(30)", 6197, [](R& r) { r.F1094CMemberEIN(30) = "12-3456789"; },
         TextImage("12-3456789", 10)},
        {"F940Amount(14)", 6328, [](R& r) { r.F940Amount(14) = 42; }, LittleEndian(42.0)},
        {"F940States(53)", 6604, [](R& r) { r.F940States(53) = true; }, kTrue},
        {"F940CRRate(53)", 7448, [](R& r) { r.F940CRRate(53) = 0.03; }, LittleEndian(0.03)},
        {"F940TCRAmount", 7880, [](R& r) { r.F940TCRAmount = 3; }, LittleEndian(3.0)},
        {"F941NumEmps", 7904, [](R& r) { r.F941NumEmps = 5; }, LittleEndian<std::int32_t>(5)},
        {"F941Values(1)", 7912, [](R& r) { r.F941Values(1) = 1; }, LittleEndian(1.0)},
        {"F941Values(35)", 8184, [](R& r) { r.F941Values(35) = 35; }, LittleEndian(35.0)},
        {"SchBDaily(1, 1)", 8256, [](R& r) { r.SchBDaily(1, 1) = 10; }, LittleEndian(10.0)},
        {"SchBDaily(2, 31)", 8752, [](R& r) { r.SchBDaily(2, 31) = 11; }, LittleEndian(11.0)},
        {"SchBMonthTotal(3)", 9016, [](R& r) { r.SchBMonthTotal(3) = 12; }, LittleEndian(12.0)},
        {"TaxLibQtr", 9024, [](R& r) { r.TaxLibQtr = 13; }, LittleEndian(13.0)},
        {"FW3Boxes(13)", 9055, [](R& r) { r.FW3Boxes(13) = true; }, kTrue},
        {"FW3Totals2(3)", 9160, [](R& r) { r.FW3Totals2(3) = 14; }, LittleEndian(14.0)},
        {"PayDateFrom", 9271, [](R& r) { r.PayDateFrom = "11/02/2020"; },
         TextImage("11/02/2020", 10)},
        {"PayDate", 9293, [](R& r) { r.PayDate = "11/13/2020"; }, TextImage("11/13/2020", 10)},
        {"PeriodReady", 9312, [](R& r) { r.PeriodReady = true; }, kTrue},
        {"CheckLayout(12)", 9408, [](R& r) { r.CheckLayout(12) = 6.5; }, LittleEndian(6.5)},
        {"CheckPosition", 9441, [](R& r) { r.CheckPosition = 2; }, {2}},
        {"BankRtn", 9588, [](R& r) { r.BankRtn = "021000021"; }, TextImage("021000021", 9)},
        {"AccountNum", 9598, [](R& r) { r.AccountNum = "12345"; }, TextImage("12345", 20)},
        {"StateTaxByMonth(3)", 9640, [](R& r) { r.StateTaxByMonth(3) = 15; }, LittleEndian(15.0)},
        {"EmployeesPaid(3)", 9656, [](R& r) { r.EmployeesPaid(3) = 4; },
         LittleEndian<std::int32_t>(4)},
        {"PriorPeriodCount", 9660, [](R& r) { r.PriorPeriodCount = 65; },
         LittleEndian<std::int32_t>(65)},
        {"HistPayDateFrom(1)", 9664, [](R& r) { r.HistPayDateFrom(1) = "01/01/2020"; },
         TextImage("01/01/2020", 10)},
        {"HistPayDateTo(65)", 11083, [](R& r) { r.HistPayDateTo(65) = "12/31/2020"; },
         TextImage("12/31/2020", 10)},
        {"HistPayDate(65)", 11798, [](R& r) { r.HistPayDate(65) = "12/31/2020"; },
         TextImage("12/31/2020", 10)},
        {"FormExtraValues(27)", 12072, [](R& r) { r.FormExtraValues(27) = 27; },
         LittleEndian(27.0)},
    });
}

TEST(RecordLayout, TableRecordFieldsLieAtTheirStoredOffsets) {
    CheckFieldCases<StateRec>({
        {"StateCode", 0, [](StateRec& r) { r.StateCode = "NJ"; }, TextImage("NJ", 2)},
        {"StateIndex", 4, [](StateRec& r) { r.StateIndex = 33; }, LittleEndian<std::int32_t>(33)},
        {"S_Over(1)", 8, [](StateRec& r) { r.S_Over(1) = 100; }, LittleEndian(100.0)},
        {"M_TaxRate(12)", 768, [](StateRec& r) { r.M_TaxRate(12) = 10.75; }, LittleEndian(10.75)},
        {"BaseWages", 792, [](StateRec& r) { r.BaseWages = 200; }, LittleEndian(200.0)},
        {"WholeDollar", 817, [](StateRec& r) { r.WholeDollar = true; }, kTrue},
        {"StdDeductPct2", 904, [](StateRec& r) { r.StdDeductPct2 = 15; }, LittleEndian(15.0)},
        {"AllowCafPlan", 917, [](StateRec& r) { r.AllowCafPlan = true; }, kTrue},
    });
    CheckFieldCases<CityRec>({
        {"CityName", 0, [](CityRec& r) { r.CityName = "NYC"; }, TextImage("NYC", 6)},
        {"S_ButNotOver(10)", 160, [](CityRec& r) { r.S_ButNotOver(10) = 1; }, LittleEndian(1.0)},
        {"M_TaxRate(10)", 640, [](CityRec& r) { r.M_TaxRate(10) = 3.876; }, LittleEndian(3.876)},
        {"StdDeductPct2", 724, [](CityRec& r) { r.StdDeductPct2 = 15; },
         LittleEndian<std::int32_t>(15)},
        {"AllowCafPlan", 733, [](CityRec& r) { r.AllowCafPlan = true; }, kTrue},
    });
    CheckFieldCases<FederalRec>({
        {"SWagesOver(1)", 0, [](FederalRec& r) { r.SWagesOver(1) = 3800; }, LittleEndian(3800.0)},
        {"MTaxRate(7)", 440, [](FederalRec& r) { r.MTaxRate(7) = 37; }, LittleEndian(37.0)},
        {"HOHTaxRate(7)", 664, [](FederalRec& r) { r.HOHTaxRate(7) = 37; }, LittleEndian(37.0)},
        {"MaxFICATax", 696, [](FederalRec& r) { r.MaxFICATax = 8537.4; }, LittleEndian(8537.4)},
        {"MedExclWages", 752, [](FederalRec& r) { r.MedExclWages = 200000; },
         LittleEndian(200000.0)},
    });
}

TEST(RecordLayout, IndexesOutsideAnArrayAreRefused) {
    EmployeeRec emp{};
    CompanyRec company{};
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"UnempTaxRate(0)", [&] { company.UnempTaxRate(0) = 1; }},
        {"UnempTaxRate(55)", [&] { company.UnempTaxRate(55) = 1; }},
        {"F1094CBoxe(13)", [&] { company.F1094CBoxe(13) = 1; }},
        {"SchBDaily(4, 1)", [&] { company.SchBDaily(4, 1) = 1; }},
        {"SchBDaily(1, 32)", [&] { company.SchBDaily(1, 32) = 1; }},
        {"UserItemName(0)", [&] { company.UserItemName(0) = "x"; }},
        {"UserItemName(16)", [&] { company.UserItemName(16) = "x"; }},
        {"Accum(-1)", [&] { emp.Accum(-1).Cur = 1; }},
        {"Accum(75)", [&] { emp.Accum(75).Cur = 1; }},
        {"Hist(73)", [&] { emp.Hist(73)(1) = 1; }},
        {"Hist(0)(0)", [&] { emp.Hist(0)(0) = 1; }},
        {"Hist(0)(66)", [&] { emp.Hist(0)(66) = 1; }},
        {"UserCafePlan(5)", [&] { emp.UserCafePlan(5) = true; }},
        {"column 0", [&] { emp.NetPay[static_cast<PeriodColumn>(0)] = 1; }},
    };
    for (const auto& [what, access] : cases) EXPECT_THROW(access(), std::out_of_range) << what;

    EXPECT_EQ(Differences(ImageOf(emp), Bytes(sizeof emp, 0)), "")
        << "refused indexes write nothing";
    EXPECT_EQ(Differences(ImageOf(company), Bytes(sizeof company, 0)), "");
}

}  // namespace
}  // namespace ww
