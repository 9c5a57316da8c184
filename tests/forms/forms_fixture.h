#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "../workflow/workflow_fixture.h"
#include "common/dates.h"
#include "store/federal_rec.h"
#include "store/states.h"
#include "workflow/automatic_processing.h"
#include "workflow/manual_entry.h"
#include "workflow/pay_period.h"
#include "workflow/period_close.h"
#include "workflow/posting.h"

namespace ww::test {

inline const int kNewYork = StateIndexOf("NY") + 1;

// The company's name, address and EIN.
inline void NameHarborTools(CompanyRec& c) {
    c.Name = "Harbor Tools";
    c.Address = "12 Ferry Street";
    c.City = "Newark";
    c.State = "NJ";
    c.ZipCode = "07105";
    c.FederalID = "22-7654321";
}

// A New Jersey client with the shipped 2020 federal tables, paid through the payroll
// commands as the user runs them, so the forms read what posting wrote.
class FormsClient : public WorkflowClient {
protected:
    void SetUp() override {
        WorkflowClient::SetUp();
        std::filesystem::copy_file(std::filesystem::path(WW_SHARE_DIR) / "LEDGRIN.FTT",
                                   dm.Folders.FederalTableFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        LoadFederalTables(dm.Folders.home, dm.Federal);
        NameHarborTools(dm.Company);
        dm.RSCompany.PostRec();
    }

    // A New York state record that taxes all wages at a flat 2 % with no wage limits.
    void AddFlatNewYork() { PostState(FlatState("NY", kNewYork, 2)); }

    // A weekly employee earning 40 h x 25.00 = 1,000.00 a week on a 2020 Form W-4, single:
    // 88.00 of income tax a week.
    static EmployeeRec AtAThousand(const char* name) {
        EmployeeRec e = HourlyEmployee(name, 1, 25);
        e.FW4Process = true;
        return e;
    }

    void HireTwoAtAThousand() {
        AddEmployee(AtAThousand("Ames"));
        AddEmployee(AtAThousand("Bell"));
    }

    // Pays and posts the weekly payrolls whose periods end on the `count` Fridays from
    // `firstFriday`, each paid that Friday, closing the month after a month's last Friday. The
    // first period is the week ending on `firstFriday`.
    void PayFridays(const std::string& firstFriday, int count) {
        dm.Company.PayDateFrom = AddDays(firstFriday, -6);
        dm.Company.PayDateTo = firstFriday;
        dm.Company.PayPeriodFilter = 1;
        dm.RSCompany.PostRec();
        for (int week = 0; week < count; ++week) {
            PayPeriodSetup setup(dm);
            setup.Fields.PayDate = setup.Fields.PayDateTo;
            ASSERT_FALSE(setup.Process()) << setup.Fields.PayDate;
            ASSERT_TRUE(setup.Accepted()) << setup.Fields.PayDate;
            setup.Close();
            const std::string paid = setup.Fields.PayDate;
            ASSERT_TRUE(AutomaticProcessing(dm));
            ASSERT_TRUE(PostPayroll(dm, [] { return true; })) << paid;
            const std::string next = AddDays(paid, 7);
            if (next.substr(0, 2) != paid.substr(0, 2)) {
                messages.Answer(MsgResult::OK);
                ASSERT_TRUE(CloseMonth(dm));
            }
        }
    }

    // Pays and posts the monthly payroll of `month` of 2020, paid on the month's last day, with
    // `tips` typed in manual entry for the employee of record `tipped`.
    void PayMonthWithTips(int month, int tipped, double tips) {
        const std::string from = MakeDate(month, 1, 2020);
        const std::string to = AddDays(AddMonths(from, 1), -1);
        dm.Company.PayDateFrom = from;
        dm.Company.PayDateTo = to;
        dm.Company.PayPeriodFilter = 4;
        dm.RSCompany.PostRec();
        PayPeriodSetup setup(dm);
        setup.Fields.PayDateFrom = from;
        setup.Fields.PayDateTo = to;
        setup.Fields.PayDate = to;
        ASSERT_FALSE(setup.Process()) << to;
        ASSERT_TRUE(setup.Accepted()) << to;
        setup.Close();
        ASSERT_TRUE(AutomaticProcessing(dm));

        dm.RSEmployee.SetCurrentRecord(tipped);
        dm.RSEmployee.GetRec();
        ManualEntry entry(dm);
        ASSERT_EQ(dm.RSEmployee.CurrentRecord(), tipped);
        entry.Enter("Tips", tips);
        entry.Process();
        entry.Close();

        ASSERT_TRUE(PostPayroll(dm, [] { return true; })) << to;
    }

    // Closes `month`, and its quarter after the quarter's last month.
    void CloseMonthAndQuarter(int month) {
        messages.Answer(MsgResult::OK);
        ASSERT_TRUE(CloseMonth(dm));
        if (month % 3 != 0) return;
        messages.Answer(MsgResult::OK);
        ASSERT_TRUE(CloseQuarter(dm));
    }

    // The 52 Fridays of 2020, a quarter of 13 at a time; `atQuarterEnd` runs after each
    // quarter's last payroll, before the quarter is closed.
    void PayTheYear(const std::function<void()>& atQuarterEnd = {}) {
        const char* firstFridays[] = {"01/03/2020", "04/03/2020", "07/03/2020", "10/02/2020"};
        for (int q = 0; q < 4; ++q) {
            if (q > 0) {
                messages.Answer(MsgResult::OK);
                ASSERT_TRUE(CloseQuarter(dm));
            }
            PayFridays(firstFridays[q], 13);
            if (atQuarterEnd) atQuarterEnd();
        }
    }
};

}  // namespace ww::test
