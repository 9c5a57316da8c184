#include "calc/user_fields.h"

#include <stdexcept>
#include <string>

#include "calc/limit_to_maximum.h"
#include "common/rounding.h"

namespace ww {
namespace {

constexpr PeriodTotals EmployeeRec::*kUserFields[kUserItemCount] = {
    &EmployeeRec::UserPay1,    &EmployeeRec::UserPay2,    &EmployeeRec::UserPay3,
    &EmployeeRec::UserPay4,    &EmployeeRec::UserPay5,    &EmployeeRec::UserDeduct1,
    &EmployeeRec::UserDeduct2, &EmployeeRec::UserDeduct3, &EmployeeRec::UserDeduct4,
    &EmployeeRec::UserDeduct5, &EmployeeRec::UserLib1,    &EmployeeRec::UserLib2,
    &EmployeeRec::UserLib3,    &EmployeeRec::UserLib4,    &EmployeeRec::UserLib5};

constexpr double EmployeeRec::*kRecurringUserAmounts[kUserItemCount] = {
    &EmployeeRec::RUserPay1,    &EmployeeRec::RUserPay2,    &EmployeeRec::RUserPay3,
    &EmployeeRec::RUserPay4,    &EmployeeRec::RUserPay5,    &EmployeeRec::RUserDeduct1,
    &EmployeeRec::RUserDeduct2, &EmployeeRec::RUserDeduct3, &EmployeeRec::RUserDeduct4,
    &EmployeeRec::RUserDeduct5, &EmployeeRec::RUserLib1,    &EmployeeRec::RUserLib2,
    &EmployeeRec::RUserLib3,    &EmployeeRec::RUserLib4,    &EmployeeRec::RUserLib5};

int Slot(int item) {
    if (item < 1 || item > kUserItemCount)
        throw std::out_of_range("user item " + std::to_string(item) + " outside 1..15");
    return item - 1;
}

// The unrounded amount of `action` for user item `item` whose current amount is `own`.
double ActionAmount(const EmployeeRec& e, int item, int action, double own) {
    const double m = e.UserAmount(item);
    const bool pay = item < kFirstUserDeduction;
    const bool liability = item >= kFirstUserLiability;
    switch (action) {
        case 1:
            return m / 100 * e.Wages.Cur;
        case 2:
            // A user earning is part of the gross pay it is a percentage of.
            return pay ? (e.GrossWages.Cur - own) * m / 100 : m / 100 * e.GrossWages.Cur;
        case 3:
            return m * e.RegularTime;
        case 4:
            return m * (e.RegularTime + e.OverTime + e.OtherTime + e.HolidayTime + e.VacationTime +
                        e.SickTime);
        case 5:
            // Earnings and deductions are a share of the net pay before themselves.
            return liability ? m / 100 * e.NetPay.Cur : (e.NetPay.Cur + own) * m / 100;
        case 6:
            return m / 100 * e.FedEarnings.Cur;
        case 7:
            return m / 100 * e.MedEarnings.Cur;
        default:
            return own;
    }
}

}  // namespace

PeriodTotals& UserField(EmployeeRec& employee, int item) {
    return employee.*kUserFields[Slot(item)];
}

const PeriodTotals& UserField(const EmployeeRec& employee, int item) {
    return employee.*kUserFields[Slot(item)];
}

double& RecurringUserAmount(EmployeeRec& employee, int item) {
    return employee.*kRecurringUserAmounts[Slot(item)];
}

void ComputeUserFields(EmployeeRec& e) {
    for (int item = 1; item <= kUserItemCount; ++item) {
        const int action = e.UserAction(item);
        if (action < 1 || action > 7) continue;
        PeriodTotals& field = UserField(e, item);
        const double amount = RoundCents(ActionAmount(e, item, action, field.Cur));
        field.Cur = LimitToMaximum(e.UserMaxAmt(item), field.Ytd, amount);
    }
}

}  // namespace ww
