#include "store/employee_rec.h"

#include <stdexcept>
#include <string>

namespace ww {
namespace {

constexpr PeriodTotals EmployeeRec::*kAccumItems[kAccumCount] = {
    &EmployeeRec::Wages,           &EmployeeRec::OverTimePay,
    &EmployeeRec::HolidayPay,      &EmployeeRec::VacationPay,
    &EmployeeRec::SickPay,         &EmployeeRec::OtherTimePay,
    &EmployeeRec::Bonus,           &EmployeeRec::Tips,
    &EmployeeRec::DepCareBen,      &EmployeeRec::FringeBen,
    &EmployeeRec::GTLIAmount,      &EmployeeRec::UserPay1,
    &EmployeeRec::UserPay2,        &EmployeeRec::UserPay3,
    &EmployeeRec::UserPay4,        &EmployeeRec::UserPay5,
    &EmployeeRec::GrossWages,      &EmployeeRec::FICATax,
    &EmployeeRec::TPSPFICATax,     &EmployeeRec::FederalTax,
    &EmployeeRec::MedicareTax,     &EmployeeRec::MedSurchargeWages,
    &EmployeeRec::MedSurchargeTax, &EmployeeRec::TPSPMedicareTax,
    &EmployeeRec::StateTax,        &EmployeeRec::CityTax,
    &EmployeeRec::UnempTax,        &EmployeeRec::DisbTax,
    &EmployeeRec::HealthIns,       &EmployeeRec::PensionPlans,
    &EmployeeRec::UserDeduct1,     &EmployeeRec::UserDeduct2,
    &EmployeeRec::UserDeduct3,     &EmployeeRec::UserDeduct4,
    &EmployeeRec::UserDeduct5,     &EmployeeRec::TotalDeduct,
    &EmployeeRec::NetPay,          &EmployeeRec::FICALib,
    &EmployeeRec::MedicareLib,     &EmployeeRec::FUTALib,
    &EmployeeRec::UnempLib,        &EmployeeRec::DisbLib,
    &EmployeeRec::UserLib1,        &EmployeeRec::UserLib2,
    &EmployeeRec::UserLib3,        &EmployeeRec::UserLib4,
    &EmployeeRec::UserLib5,        &EmployeeRec::TotalLib,
    &EmployeeRec::AllocatedTip,    &EmployeeRec::HoursPaid,
    &EmployeeRec::DaysPaid,        &EmployeeRec::OverTimePaid,
    &EmployeeRec::HolidayPaid,     &EmployeeRec::VacationPaid,
    &EmployeeRec::SickTimePaid,    &EmployeeRec::OtherTimePaid,
    &EmployeeRec::Plan401k,        &EmployeeRec::Plan403b,
    &EmployeeRec::Plan408k6,       &EmployeeRec::Plan457b,
    &EmployeeRec::IRASimple,       &EmployeeRec::NonQualPlan,
    &EmployeeRec::CafePlan,        &EmployeeRec::FedEarnings,
    &EmployeeRec::StateEarning,    &EmployeeRec::CityEarnings,
    &EmployeeRec::FICAEarnings,    &EmployeeRec::MedEarnings,
    &EmployeeRec::FUTAEarnings,    &EmployeeRec::TPSPGross,
    &EmployeeRec::TPSPTaxable,     &EmployeeRec::UnempEarning,
    &EmployeeRec::DisbEarnings,    &EmployeeRec::UICompWages,
    &EmployeeRec::DICompWages};

constexpr OneBased<double, 65> EmployeeRec::*kHistItems[kHistItemCount] = {
    &EmployeeRec::HistWages,           &EmployeeRec::HistOverTimePay,
    &EmployeeRec::HistHolidayPay,      &EmployeeRec::HistVacationPay,
    &EmployeeRec::HistSickPay,         &EmployeeRec::HistOtherTimePay,
    &EmployeeRec::HistBonus,           &EmployeeRec::HistTips,
    &EmployeeRec::HistDepCareBen,      &EmployeeRec::HistFringeBen,
    &EmployeeRec::HistGTLIAmount,      &EmployeeRec::HistUserPay1,
    &EmployeeRec::HistUserPay2,        &EmployeeRec::HistUserPay3,
    &EmployeeRec::HistUserPay4,        &EmployeeRec::HistUserPay5,
    &EmployeeRec::HistGrossWages,      &EmployeeRec::HistFICATax,
    &EmployeeRec::HistTPSPFICATax,     &EmployeeRec::HistFederalTax,
    &EmployeeRec::HistMedicareTax,     &EmployeeRec::HistMedSurchargeWages,
    &EmployeeRec::HistMedSurchargeTax, &EmployeeRec::HistTPSPMedicareTax,
    &EmployeeRec::HistStateTax,        &EmployeeRec::HistCityTax,
    &EmployeeRec::HistUnempTax,        &EmployeeRec::HistDisbTax,
    &EmployeeRec::HistHealthIns,       &EmployeeRec::HistPensionPlans,
    &EmployeeRec::HistUserDeduct1,     &EmployeeRec::HistUserDeduct2,
    &EmployeeRec::HistUserDeduct3,     &EmployeeRec::HistUserDeduct4,
    &EmployeeRec::HistUserDeduct5,     &EmployeeRec::HistTotalDeduct,
    &EmployeeRec::HistNetPay,          &EmployeeRec::HistFICALib,
    &EmployeeRec::HistMedicareLib,     &EmployeeRec::HistFUTALib,
    &EmployeeRec::HistUnempLib,        &EmployeeRec::HistDisbLib,
    &EmployeeRec::HistUserLib1,        &EmployeeRec::HistUserLib2,
    &EmployeeRec::HistUserLib3,        &EmployeeRec::HistUserLib4,
    &EmployeeRec::HistUserLib5,        &EmployeeRec::HistTotalLib,
    &EmployeeRec::HistAllocatedTip,    &EmployeeRec::HistHoursPaid,
    &EmployeeRec::HistDaysPaid,        &EmployeeRec::HistOverTimePaid,
    &EmployeeRec::HistHolidayPaid,     &EmployeeRec::HistVacationPaid,
    &EmployeeRec::HistSickTimePaid,    &EmployeeRec::HistOtherTimePaid,
    &EmployeeRec::HistPlan401k,        &EmployeeRec::HistPlan403b,
    &EmployeeRec::HistPlan408k6,       &EmployeeRec::HistPlan457b,
    &EmployeeRec::HistIRASimple,       &EmployeeRec::HistNonQualPlan,
    &EmployeeRec::HistCafePlan,        &EmployeeRec::HistFedEarnings,
    &EmployeeRec::HistStateEarning,    &EmployeeRec::HistCityEarnings,
    &EmployeeRec::HistFICAEarnings,    &EmployeeRec::HistMedEarnings,
    &EmployeeRec::HistFUTAEarnings,    &EmployeeRec::HistTPSPGross,
    &EmployeeRec::HistTPSPTaxable,     &EmployeeRec::HistUnempEarning,
    &EmployeeRec::HistDisbEarnings};

void CheckItem(int item, int count) {
    if (item < 0 || item >= count) throw std::out_of_range("no item " + std::to_string(item));
}

}  // namespace

PeriodTotals& EmployeeRec::Accum(int item) {
    CheckItem(item, kAccumCount);
    return this->*kAccumItems[item];
}

const PeriodTotals& EmployeeRec::Accum(int item) const {
    CheckItem(item, kAccumCount);
    return this->*kAccumItems[item];
}

OneBased<double, 65>& EmployeeRec::Hist(int item) {
    CheckItem(item, kHistItemCount);
    return this->*kHistItems[item];
}

const OneBased<double, 65>& EmployeeRec::Hist(int item) const {
    CheckItem(item, kHistItemCount);
    return this->*kHistItems[item];
}

void NewEmployeeDefaults(EmployeeRec& employee) {
    employee = EmployeeRec{};
    employee.CityName.SetBytes("NONE");
    employee.CityIndex = 1;
    for (double& limit : employee.UserMaxAmt) limit = 999999.99;
}

void RecomputeTotals(EmployeeRec& e, PeriodColumn from, bool includeTips) {
    for (int column = static_cast<int>(from); column <= static_cast<int>(PeriodColumn::Ytd);
         ++column) {
        const PeriodColumn c = static_cast<PeriodColumn>(column);

        // Tips are summed with the other pay and taken out again when they do not count.
        e.GrossWages[c] = e.Wages[c] + e.OverTimePay[c] + e.HolidayPay[c] + e.VacationPay[c] +
                          e.SickPay[c] + e.OtherTimePay[c] + e.Bonus[c] + e.Tips[c] +
                          e.DepCareBen[c] + e.FringeBen[c] + e.UserPay1[c] + e.UserPay2[c] +
                          e.UserPay3[c] + e.UserPay4[c] + e.UserPay5[c];
        if (!includeTips) e.GrossWages[c] -= e.Tips[c];

        e.PensionPlans[c] = e.Plan401k[c] + e.Plan403b[c] + e.Plan408k6[c] + e.Plan457b[c] +
                            e.IRASimple[c] + e.NonQualPlan[c];

        e.TotalDeduct[c] = e.FICATax[c] + e.FederalTax[c] + e.MedicareTax[c] + e.StateTax[c] +
                           e.CityTax[c] + e.UnempTax[c] + e.DisbTax[c] + e.HealthIns[c] +
                           e.PensionPlans[c] + e.UserDeduct1[c] + e.UserDeduct2[c] +
                           e.UserDeduct3[c] + e.UserDeduct4[c] + e.UserDeduct5[c];

        e.NetPay[c] = e.GrossWages[c] - e.TotalDeduct[c];

        e.TotalLib[c] = e.FICALib[c] + e.MedicareLib[c] + e.FUTALib[c] + e.UnempLib[c] +
                        e.DisbLib[c] + e.UserLib1[c] + e.UserLib2[c] + e.UserLib3[c] +
                        e.UserLib4[c] + e.UserLib5[c];
    }
}

}  // namespace ww
