#include "workflow/prior_periods_values.h"

#include <algorithm>
#include <iterator>

#include "common/number_text.h"
#include "common/validators.h"
#include "store/company_rec.h"

namespace ww {
namespace {

using E = EmployeeRec;
using B = HistBlock;
using T = HistTotal;

constexpr HistLine kLines[] = {
    {B::Earnings, "Wages", "Regular Earnings", &E::HistWages},
    {B::Earnings, "OverTimePay", "Over Time Pay", &E::HistOverTimePay},
    {B::Earnings, "HolidayPay", "Holiday Pay", &E::HistHolidayPay},
    {B::Earnings, "VacationPay", "Vacation Pay", &E::HistVacationPay},
    {B::Earnings, "SickPay", "Sick Pay", &E::HistSickPay},
    {B::Earnings, "OtherTimePay", "Other Wages", &E::HistOtherTimePay},
    {B::Earnings, "Bonus", "Bonus", &E::HistBonus},
    {B::Earnings, "Tips", "Tips", &E::HistTips},
    {B::Earnings, "DepCareBen", "Dep. Care Benefits", &E::HistDepCareBen},
    {B::Earnings, "FringeBen", "Fringe Benefits", &E::HistFringeBen},
    {B::Earnings, "UserPay1", "", &E::HistUserPay1, 1},
    {B::Earnings, "UserPay2", "", &E::HistUserPay2, 2},
    {B::Earnings, "UserPay3", "", &E::HistUserPay3, 3},
    {B::Earnings, "UserPay4", "", &E::HistUserPay4, 4},
    {B::Earnings, "UserPay5", "", &E::HistUserPay5, 5},
    {B::Earnings, "GrossWages", "Gross Pay", &E::HistGrossWages, 0, T::GrossPay},

    {B::Deductions, "FICATax", "F.I.C.A. Tax", &E::HistFICATax},
    {B::Deductions, "FederalTax", "Federal Income Tax", &E::HistFederalTax},
    {B::Deductions, "MedicareTax", "Medicare Tax", &E::HistMedicareTax},
    {B::Deductions, "StateTax", "State Income Tax", &E::HistStateTax},
    {B::Deductions, "CityTax", "City Income Tax", &E::HistCityTax},
    {B::Deductions, "UnempTax", "State Unemp. Tax", &E::HistUnempTax},
    {B::Deductions, "DisbTax", "State Disability Tax", &E::HistDisbTax},
    {B::Deductions, "HealthIns", "Health Ins. Premiums", &E::HistHealthIns},
    {B::Deductions, "Plan401k", "401(k) Plan", &E::HistPlan401k},
    {B::Deductions, "Plan403b", "403(b) Plan", &E::HistPlan403b},
    {B::Deductions, "Plan408k6", "408(k)(6) Plan", &E::HistPlan408k6},
    {B::Deductions, "Plan457b", "457(b) Plan", &E::HistPlan457b},
    {B::Deductions, "IRASimple", "I.R.A. Simple Plan", &E::HistIRASimple},
    {B::Deductions, "NonQualPlan", "Non Qualified Plan", &E::HistNonQualPlan},
    {B::Deductions, "UserDeduct1", "", &E::HistUserDeduct1, 6},
    {B::Deductions, "UserDeduct2", "", &E::HistUserDeduct2, 7},
    {B::Deductions, "UserDeduct3", "", &E::HistUserDeduct3, 8},
    {B::Deductions, "UserDeduct4", "", &E::HistUserDeduct4, 9},
    {B::Deductions, "UserDeduct5", "", &E::HistUserDeduct5, 10},
    {B::Deductions, "TotalDeduct", "Total Deductions", &E::HistTotalDeduct, 0, T::TotalDeductions},
    {B::Deductions, "NetPay", "Net Pay", &E::HistNetPay, 0, T::NetPay},

    {B::Liabilities, "FICALib", "F.I.C.A. Tax", &E::HistFICALib},
    {B::Liabilities, "MedicareLib", "Medicare Tax", &E::HistMedicareLib},
    {B::Liabilities, "FUTALib", "F.U.T.A. Tax", &E::HistFUTALib},
    {B::Liabilities, "UnempLib", "State Unemp. Tax", &E::HistUnempLib},
    {B::Liabilities, "DisbLib", "State Disability Tax", &E::HistDisbLib},
    {B::Liabilities, "UserLib1", "", &E::HistUserLib1, 11},
    {B::Liabilities, "UserLib2", "", &E::HistUserLib2, 12},
    {B::Liabilities, "UserLib3", "", &E::HistUserLib3, 13},
    {B::Liabilities, "UserLib4", "", &E::HistUserLib4, 14},
    {B::Liabilities, "UserLib5", "", &E::HistUserLib5, 15},
    {B::Liabilities, "TotalLib", "Total Liabilities", &E::HistTotalLib, 0, T::TotalLiabilities},

    {B::Other, "AllocatedTip", "Allocated Tips", &E::HistAllocatedTip},
    {B::Other, "GTLIAmount", "Life Ins. Over 50K", &E::HistGTLIAmount},
    {B::Other, "HoursPaid", "Regular Hours Paid", &E::HistHoursPaid},
    {B::Other, "DaysPaid", "Regular Days Paid", &E::HistDaysPaid},
    {B::Other, "OverTimePaid", "Over Time Paid", &E::HistOverTimePaid},
    {B::Other, "HolidayPaid", "Holiday Time Paid", &E::HistHolidayPaid},
    {B::Other, "VacationPaid", "Vacation Time Paid", &E::HistVacationPaid},
    {B::Other, "SickTimePaid", "Sick Time Paid", &E::HistSickTimePaid},
    {B::Other, "OtherTimePaid", "Other Time Paid", &E::HistOtherTimePaid},
    {B::Other, "CafePlan", "Sec 125/127 Plan", &E::HistCafePlan},
    {B::Other, "FedEarnings", "Federal Earnings", &E::HistFedEarnings},
    {B::Other, "FICAEarnings", "Soc. Sec. Earnings", &E::HistFICAEarnings},
    {B::Other, "MedEarnings", "Medicare Earnings", &E::HistMedEarnings},
    {B::Other, "FUTAEarnings", "Fed. Unemp. Earnings", &E::HistFUTAEarnings},
    {B::Other, "StateEarning", "State Earnings", &E::HistStateEarning},
    {B::Other, "CityEarnings", "City Earnings", &E::HistCityEarnings},
    {B::Other, "TPSPGross", "Gross Third-Party Sick Pay", &E::HistTPSPGross},
    {B::Other, "TPSPTaxable", "Taxable Third-Party Sick Pay", &E::HistTPSPTaxable},
    {B::Other, "UnempEarning", "State Unemp. Earnings", &E::HistUnempEarning},
    {B::Other, "DisbEarnings", "State Disb. Earnings", &E::HistDisbEarnings},
};
static_assert(std::size(kLines) == kHistLineCount);

int IndexOf(HistTotal total) {
    for (int i = 0; i < kHistLineCount; ++i)
        if (kLines[i].total == total) return i;
    return -1;
}

}  // namespace

std::string_view HistBlockTitle(HistBlock block) {
    switch (block) {
        case HistBlock::Earnings:
            return "Earnings";
        case HistBlock::Deductions:
            return "Taxes and Deductions";
        case HistBlock::Liabilities:
            return "Employer Liabilities";
        case HistBlock::Other:
            return "Other Payroll Information";
    }
    return {};
}

std::span<const HistLine> HistLines() {
    return kLines;
}

HistAmounts StoredAmounts(const EmployeeRec& employee, int slot) {
    HistAmounts amounts{};
    for (int i = 0; i < kHistLineCount; ++i) amounts[i] = (employee.*kLines[i].history)(slot);
    return amounts;
}

void AddSlot(HistAmounts& sum, const EmployeeRec& employee, int slot) {
    for (int i = 0; i < kHistLineCount; ++i)
        if (kLines[i].total == HistTotal::None) sum[i] += (employee.*kLines[i].history)(slot);
}

void ComputeTotals(HistAmounts& amounts) {
    double blockSum[kHistBlockCount] = {};
    for (int i = 0; i < kHistLineCount; ++i)
        if (kLines[i].total == HistTotal::None)
            blockSum[static_cast<int>(kLines[i].block)] += amounts[i];
    const double gross = blockSum[static_cast<int>(HistBlock::Earnings)];
    const double deductions = blockSum[static_cast<int>(HistBlock::Deductions)];
    amounts[IndexOf(HistTotal::GrossPay)] = gross;
    amounts[IndexOf(HistTotal::TotalDeductions)] = deductions;
    amounts[IndexOf(HistTotal::NetPay)] = gross - deductions;
    amounts[IndexOf(HistTotal::TotalLiabilities)] =
        blockSum[static_cast<int>(HistBlock::Liabilities)];
}

int StoredPeriodCount(const CompanyRec& company) {
    return std::clamp<int>(company.PriorPeriodCount, 0, kHistSlotCount);
}

std::string PayDateEntry(const CompanyRec& company, int slot) {
    return company.HistPayDate(slot).Str() + " (" + std::to_string(slot) + ")";
}

std::string LineCaption(const CompanyRec& company, const HistLine& line) {
    return line.userItem ? company.UserItemName(line.userItem).Str() : std::string(line.caption);
}

bool LineShown(const CompanyRec& company, const HistLine& line) {
    return !line.userItem || !IsBlank(company.UserItemName(line.userItem).Str());
}

std::string AmountText(double amount) {
    return FormatFloat(",0.00", amount);
}

}  // namespace ww
