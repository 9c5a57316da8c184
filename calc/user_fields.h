#pragma once

#include "store/employee_rec.h"

namespace ww {

// User-defined items 1..15: 1..5 the user earnings UserPay1..5, 6..10 the user deductions
// UserDeduct1..5, 11..15 the employer liabilities UserLib1..5.
inline constexpr int kUserItemCount = 15;
inline constexpr int kFirstUserDeduction = 6;
inline constexpr int kFirstUserLiability = 11;

// The accumulator of user item 1..15; throws std::out_of_range for another number.
PeriodTotals& UserField(EmployeeRec& employee, int item);
const PeriodTotals& UserField(const EmployeeRec& employee, int item);

// The recurring amount of user item 1..15 (RUserPay1 .. RUserLib5).
double& RecurringUserAmount(EmployeeRec& employee, int item);

// Computes every user item with an action (UserAction 1..7) from the gross pay, net pay, wage
// bases and hours the employee's Cur column holds, rounds it to cents and limits it to the
// item's yearly maximum. Items without an action, or with a stored action outside 1..7, keep
// their amount.
void ComputeUserFields(EmployeeRec& employee);

}  // namespace ww
