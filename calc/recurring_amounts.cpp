#include "calc/recurring_amounts.h"

#include "calc/limit_to_maximum.h"
#include "calc/user_fields.h"
#include "common/validators.h"

namespace ww {
namespace {

void ApplyNamedUserItems(EmployeeRec& e, const CompanyRec& company, int first, int last) {
    for (int item = first; item <= last; ++item) {
        if (IsBlank(company.UserItemName(item).Bytes())) continue;
        PeriodTotals& field = UserField(e, item);
        field.Cur = LimitToMaximum(e.UserMaxAmt(item), field.Ytd, RecurringUserAmount(e, item));
    }
}

}  // namespace

void ApplyRecurringAmounts(EmployeeRec& e, const CompanyRec& company) {
    e.DepCareBen.Cur = e.RDepCareBen;
    e.FringeBen.Cur = e.RFringeBen;
    if (!e.GTLIAutoCalc) e.GTLIAmount.Cur = e.RGTLIAmount;
    ApplyNamedUserItems(e, company, 1, kFirstUserDeduction - 1);
    e.HealthIns.Cur = e.RHealthIns;
    ApplyNamedUserItems(e, company, kFirstUserDeduction, kUserItemCount);
    e.NonQualPlan.Cur = e.RNonQualPlan;
}

}  // namespace ww
