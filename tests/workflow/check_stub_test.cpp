#include "workflow/check_stub.h"

#include <gtest/gtest.h>

#include <cmath>

#include "check_fixture.h"

namespace ww {
namespace {

using test::HasText;
using test::PageText;
using test::TextOn;
using test::TextsOf;

struct Row {
    std::string description;
    double thisPeriod;
    double yearToDate;
    std::optional<double> rate;
    std::optional<double> hours;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const std::vector<StubRow>& rows) {
    std::vector<Row> out;
    for (const StubRow& r : rows)
        out.push_back({r.description, r.thisPeriod, r.yearToDate, r.rate, r.hours});
    return out;
}

// An hourly New Jersey employee part-way through the year.
EmployeeRec Hourly() {
    EmployeeRec e{};
    e.StateName = "NJ";
    e.CityName = "TRN";
    e.RegularRate = 15;
    e.OverTimeRate = 22.5;
    e.RegularTime = 40;
    e.OverTime = 5;
    e.Wages = {600, 0, 0, 1000};
    e.OverTimePay = {112.5, 0, 0, 0};
    e.HolidayPay = {0, 0, 0, 120};  // paid earlier in the year only
    e.OtherRateDesc = "Piece Work";
    e.OtherRate = 10;
    e.OtherTime = 3;
    e.OtherTimePay = {30, 0, 0, 0};
    e.UserPay2 = {25, 0, 0, 50};
    e.TPSPTaxable = {0, 0, 0, 300};
    e.FICATax = {46.5, 0, 0, 62};
    e.StateTax = {7.5, 0, 0, 10};
    e.CityTax = {2, 0, 0, 0};
    e.DisbTax = {1.25, 0, 0, 1.5};
    e.UserDeduct1 = {5, 0, 0, 10};
    return e;
}

CompanyRec Company() {
    CompanyRec c{};
    c.UserEarnings2 = "Meal Allowance";
    c.UserDeduct1 = "Union Dues";
    return c;
}

TEST(CheckStub, RowsWithAnAmountInThePeriodOrTheYear) {
    const StubRows rows = StubRowsOf(Hourly(), Company());
    EXPECT_EQ(Rows(rows.earnings),
              (std::vector<Row>{{"Regular Wages", 600, 1600, 15.0, 40.0},
                                {"Over Time Wages", 112.5, 112.5, 22.5, 5.0},
                                {"Holiday Pay", 0, 120, {}, {}},
                                {"Piece Work", 30, 30, 10.0, 3.0},
                                {"Meal Allowance", 25, 75, {}, {}},
                                {"Third-Party Sick Pay", 0, 300, {}, {}}}));
    EXPECT_EQ(Rows(rows.deductions), (std::vector<Row>{{"F.I.C.A. Tax", 46.5, 108.5, {}, {}},
                                                       {"NJ State Tax", 7.5, 17.5, {}, {}},
                                                       {"TRN City Tax", 2, 2, {}, {}},
                                                       {"NJ TDI/FLI Tax", 1.25, 2.75, {}, {}},
                                                       {"Union Dues", 5, 15, {}, {}}}));
}

TEST(CheckStub, SalariedEmployeesShowNoRateOrHoursExceptForOtherTime) {
    EmployeeRec e = Hourly();
    e.Salaried = true;
    e.StateName = "PA";
    e.HolidayPay = {80, 0, 0, 0};
    e.HolidayTime = 8;
    const StubRows rows = StubRowsOf(e, Company());
    EXPECT_EQ(Rows(rows.earnings)[0], (Row{"Salary", 600, 1600, {}, {}}));
    EXPECT_EQ(Rows(rows.earnings)[1], (Row{"Over Time Wages", 112.5, 112.5, {}, {}}));
    EXPECT_EQ(Rows(rows.earnings)[2], (Row{"Holiday Pay", 80, 80, {}, {}}));
    EXPECT_EQ(Rows(rows.earnings)[3], (Row{"Piece Work", 30, 30, 10.0, 3.0}));
    EXPECT_EQ(rows.deductions[3].description, "PA State TDI Tax");

    // An hourly employee's holiday row shows rate and hours only with holiday pay this period.
    e.Salaried = false;
    EXPECT_EQ(Rows(StubRowsOf(e, Company()).earnings)[2], (Row{"Holiday Pay", 80, 80, 15.0, 8.0}));
}

TEST(CheckStub, HeaderValues) {
    EmployeeRec e{};
    e.FullName = "Ann Lee";
    e.SocSecNum = "123-45-6780";
    e.EmployeeNum = 7;
    e.CheckNumber = 1001;
    e.FedWithAllow = 2;
    CompanyRec c{};
    c.Name = "Acme Tools ";
    c.TradeName = " Acme";
    c.PayDateFrom = "03/01/2020";
    c.PayDateTo = "03/07/2020";
    c.PayDate = "03/09/2020";
    const struct {
        bool married, hoh;
        const char* ssn;
        const char* expectedSsn;
        const char* status;
    } cases[] = {
        {true, true, "123-45-6780", "***-**-6780", "Married/Deps. = 2"},
        {false, true, "123-45-6789", "", "HOH/Deps. = 2"},  // not a valid number
        {false, false, "12345", "", "Single/Deps. = 2"},
    };
    for (const auto& c2 : cases) {
        e.Married = c2.married;
        e.HeadOfHousehold = c2.hoh;
        e.SocSecNum = c2.ssn;
        const StubHeader h = StubHeaderOf(e, c);
        EXPECT_EQ(h.companyName, "Acme Tools Acme");
        EXPECT_EQ(h.payPeriod, "03/01/2020 to 03/07/2020");
        EXPECT_EQ(h.employeeName, "Ann Lee");
        EXPECT_EQ(h.payDate, "03/09/2020");
        EXPECT_EQ(h.socialSecurity, c2.expectedSsn);
        EXPECT_EQ(h.checkNumber, "1001");
        EXPECT_EQ(h.employeeNumber, "007");
        EXPECT_EQ(h.maritalStatus, c2.status);
    }
}

TEST(CheckStub, GrossForTheYearTakesTipsInWhenGrossPayLeavesThemOut) {
    EmployeeRec e{};
    e.GrossWages = {700, 0, 0, 2000};
    e.Tips = {50, 0, 0, 150};
    e.TotalDeduct = {100, 0, 0, 0};
    e.NetPay = {600, 0, 0, 0};
    CompanyRec c{};
    c.IncludeTips = true;
    StubTotals t = StubTotalsOf(e, c);
    EXPECT_EQ(t.grossYearToDate, 2700);
    EXPECT_EQ(t.grossThisPeriod, 700);
    EXPECT_EQ(t.deductionsThisPeriod, 100);
    EXPECT_EQ(t.netThisPeriod, 600);
    c.IncludeTips = false;
    EXPECT_EQ(StubTotalsOf(e, c).grossYearToDate, 2900);
}

TEST(CheckStub, DrawnRowsColumnsAndTotals) {
    EmployeeRec e = Hourly();
    e.GrossWages = {767.5, 0, 0, 1170};
    e.TotalDeduct = {62.2, 0, 0, 0};
    e.NetPay = {705.3, 0, 0, 0};
    CompanyRec c = Company();
    c.IncludeTips = true;
    ReportDocument d;
    const double s = 4.0;
    DrawStub(d, s, e, c);
    const double b = s + 0.36 + 0.03125;

    const PageText label = TextOn(d, 1, "Marital Status:");
    EXPECT_EQ(label.font, (FontSpec{"Arial", 8, true}));
    EXPECT_EQ(label.align, TextAlign::Right);
    EXPECT_DOUBLE_EQ(label.x, 6.65);
    EXPECT_DOUBLE_EQ(label.y, s + 0.36);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "Rates, Hours and Earnings").y, b + 0.138);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "Hours").x, 2.85);

    // Rows: each column moves down by 0.125 per printed row.
    const PageText regular = TextOn(d, 1, "Regular Wages");
    EXPECT_DOUBLE_EQ(regular.x, 0.6);
    EXPECT_DOUBLE_EQ(regular.y, b + 0.4714);
    const double holidayRow = b + 0.4714 + 2 * 0.125;
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "Holiday Pay").y, holidayRow);
    std::vector<std::pair<std::string, double>> holidayCells;
    for (const PageText& t : TextsOf(d, 1))
        if (std::abs(t.y - holidayRow) < 1e-9 && t.x < 5) holidayCells.emplace_back(t.text, t.x);
    // No rate, no hours, an empty This Period cell and the year's amount.
    EXPECT_EQ(holidayCells, (std::vector<std::pair<std::string, double>>{{"Holiday Pay", 0.6},
                                                                         {"120.00", 4.9}}));
    const PageText rate = TextOn(d, 1, "15.000000");
    EXPECT_EQ(rate.align, TextAlign::Right);
    EXPECT_DOUBLE_EQ(rate.x, 2.45);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "40.000000").x, 3.15);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "1,600.00").x, 4.9);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "F.I.C.A. Tax").y, b + 0.4714);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "46.50").x, 7.05);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "108.50").x, 7.9);

    const PageText net = TextOn(d, 1, "705.30");
    EXPECT_EQ(net.font, (FontSpec{"Arial", 10, true}));
    EXPECT_DOUBLE_EQ(net.x, 7.0625);
    EXPECT_DOUBLE_EQ(net.y, b + 2.5777 + 0.1783);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "1,937.50").x, 1.4375);  // 767.50 + 1,170.00
    EXPECT_TRUE(HasText(d, 1, "Total Deductions This Period"));
}

}  // namespace
}  // namespace ww
