#include <gtest/gtest.h>

#include <vector>

#include "common/dates.h"
#include "store/payroll_state.h"

namespace ww {
namespace {

// The current, month and quarter figures of one employee that the state depends on.
struct Figures {
    double grossCur = 0, netCur = 0, tpspCur = 0, grossMtd = 0, grossQtd = 0;
};

struct StateCase {
    const char* name;
    bool periodReady;
    const char* payDate;
    int priorPeriods;
    std::vector<Figures> employees;
    PayrollState want;
};

PayrollState StateOf(const StateCase& c) {
    CompanyRec company{};
    company.PeriodReady = c.periodReady;
    company.PayDate = c.payDate;
    company.PriorPeriodCount = c.priorPeriods;
    EmployeeActivity activity;
    for (const Figures& f : c.employees) {
        EmployeeRec emp{};
        emp.GrossWages.Cur = f.grossCur;
        emp.NetPay.Cur = f.netCur;
        emp.TPSPGross.Cur = f.tpspCur;
        emp.GrossWages.Mtd = f.grossMtd;
        emp.GrossWages.Qtd = f.grossQtd;
        emp.Wages = {500, 500, 500, 500};  // items outside the rule never count
        activity.Add(emp);
    }
    return PayrollStateOf(company, activity);
}

PayrollState Flags(bool ready, bool active, bool processed, bool month, bool quarter,
                   bool history) {
    return {ready, active, processed, month, quarter, history};
}

TEST(PayrollState, FollowsFromTheStoredFields) {
    const char* blank = kEmptyDateMask.data();
    const Figures idle;
    const std::vector<StateCase> cases = {
        {"new client", true, blank, 0, {idle}, Flags(true, false, false, false, false, false)},
        {"empty pay date", true, "", 0, {idle}, Flags(true, false, false, false, false, false)},
        {"not ready, no period",
         false,
         blank,
         0,
         {idle},
         Flags(false, false, false, false, false, false)},
        {"period set up",
         true,
         "11/13/2020",
         0,
         {idle},
         Flags(false, true, false, false, false, false)},
        {"invalid pay date",
         true,
         "13/13/2020",
         0,
         {idle},
         Flags(true, false, false, false, false, false)},
        {"processed by gross of the second employee",
         false,
         "11/13/2020",
         0,
         {idle, {.grossCur = 812.5}},
         Flags(false, false, true, false, false, false)},
        {"processed by net pay alone",
         false,
         "11/13/2020",
         0,
         {{.netCur = -3}},
         Flags(false, false, true, false, false, false)},
        {"processed by third-party sick pay alone",
         false,
         "11/13/2020",
         0,
         {{.tpspCur = 40}},
         Flags(false, false, true, false, false, false)},
        {"month and quarter open after posting",
         true,
         blank,
         3,
         {{.grossMtd = 900, .grossQtd = 900}},
         Flags(true, false, false, true, true, true)},
        {"quarter open after a month close",
         true,
         blank,
         4,
         {{.grossQtd = 900}},
         Flags(true, false, false, false, true, true)},
        {"no employees", true, blank, 0, {}, Flags(true, false, false, false, false, false)},
        {"damaged negative period count",
         true,
         blank,
         -1,
         {idle},
         Flags(true, false, false, false, false, false)},
    };
    for (const StateCase& c : cases) {
        const PayrollState got = StateOf(c);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(got.ready, c.want.ready);
        EXPECT_EQ(got.periodActive, c.want.periodActive);
        EXPECT_EQ(got.processed, c.want.processed);
        EXPECT_EQ(got.monthOpen, c.want.monthOpen);
        EXPECT_EQ(got.quarterOpen, c.want.quarterOpen);
        EXPECT_EQ(got.historyPresent, c.want.historyPresent);
    }
}

TEST(PayrollState, MonthOfQuarter) {
    const int want[] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0};
    for (int month = 0; month <= 13; ++month)
        EXPECT_EQ(MonthOfQuarter(month), want[month]) << "month " << month;
    EXPECT_EQ(MonthOfQuarter(-2), 0);
}

}  // namespace
}  // namespace ww
