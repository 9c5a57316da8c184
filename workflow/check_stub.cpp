#include "workflow/check_stub.h"

#include <cstdio>

#include "common/number_text.h"
#include "common/validators.h"
#include "workflow/check_text.h"

namespace ww {
namespace {

constexpr double kHeaderLine = 0.12;
constexpr double kRowHeight = 0.125;

// The top of the stub's frames below its header.
double FramesTop(double top) {
    return top + 0.36 + 0.03125;
}

double YearToDate(const PeriodTotals& t) {
    return t.Cur + t.Ytd;
}

void AddRow(std::vector<StubRow>& rows, std::string description, const PeriodTotals& amount,
            std::optional<double> rate = {}, std::optional<double> hours = {}) {
    StubRow row{std::move(description), amount.Cur, YearToDate(amount), rate, hours};
    if (row.thisPeriod == 0 && row.yearToDate == 0) return;
    rows.push_back(std::move(row));
}

std::optional<double> When(bool shown, double value) {
    if (!shown) return std::nullopt;
    return value;
}

}  // namespace

StubRows StubRowsOf(const EmployeeRec& e, const CompanyRec& c) {
    StubRows rows;
    auto& left = rows.earnings;
    const bool hourly = !e.Salaried;
    AddRow(left, e.Salaried ? "Salary" : "Regular Wages", e.Wages, When(hourly, e.RegularRate),
           When(hourly && e.RegularTime > 0, e.RegularTime));
    const bool overtime = hourly && e.OverTime > 0;
    AddRow(left, "Over Time Wages", e.OverTimePay, When(overtime, e.OverTimeRate),
           When(overtime, e.OverTime));
    const bool holiday = hourly && e.HolidayPay.Cur != 0;
    AddRow(left, "Holiday Pay", e.HolidayPay, When(holiday, e.RegularRate),
           When(holiday, e.HolidayTime));
    const bool vacation = hourly && e.VacationPay.Cur != 0;
    AddRow(left, "Vacation Pay", e.VacationPay, When(vacation, e.RegularRate),
           When(vacation, e.VacationTime));
    const bool sick = hourly && e.SickPay.Cur != 0;
    AddRow(left, "Sick Pay", e.SickPay, When(sick, e.RegularRate), When(sick, e.SickTime));
    const bool other = e.OtherTime != 0;
    AddRow(left, e.OtherRateDesc.Str(), e.OtherTimePay, When(other, e.OtherRate),
           When(other, e.OtherTime));
    AddRow(left, "Bonus", e.Bonus);
    AddRow(left, "Tips", e.Tips);
    AddRow(left, "Dependent Care Benefit", e.DepCareBen);
    AddRow(left, "Fringe Benefit", e.FringeBen);
    const PeriodTotals* userPay[5] = {&e.UserPay1, &e.UserPay2, &e.UserPay3, &e.UserPay4,
                                      &e.UserPay5};
    for (int k = 0; k < 5; ++k) AddRow(left, c.UserItemName(k + 1).Str(), *userPay[k]);
    AddRow(left, "Third-Party Sick Pay", e.TPSPTaxable);

    auto& right = rows.deductions;
    const std::string state = TrimBlanks(e.StateName.Str());
    AddRow(right, "F.I.C.A. Tax", e.FICATax);
    AddRow(right, "Federal Tax", e.FederalTax);
    AddRow(right, "Medicare Tax", e.MedicareTax);
    AddRow(right, state + " State Tax", e.StateTax);
    AddRow(right, TrimBlanks(e.CityName.Str()) + " City Tax", e.CityTax);
    AddRow(right, state + " State U.I. Tax", e.UnempTax);
    AddRow(right, state + (state == "NJ" ? " TDI/FLI Tax" : " State TDI Tax"), e.DisbTax);
    AddRow(right, "Health Ins.", e.HealthIns);
    AddRow(right, "Pension Plan", e.PensionPlans);
    const PeriodTotals* userDeduct[5] = {&e.UserDeduct1, &e.UserDeduct2, &e.UserDeduct3,
                                         &e.UserDeduct4, &e.UserDeduct5};
    for (int k = 0; k < 5; ++k) AddRow(right, c.UserItemName(k + 6).Str(), *userDeduct[k]);
    return rows;
}

StubHeader StubHeaderOf(const EmployeeRec& e, const CompanyRec& c) {
    StubHeader h;
    h.companyName = TrimBlanks(c.Name.Str()) + " " + TrimBlanks(c.TradeName.Str());
    h.payPeriod = c.PayDateFrom.Str() + " to " + c.PayDateTo.Str();
    h.employeeName = e.FullName.Str();
    h.payDate = c.PayDate.Str();
    h.socialSecurity = MaskedSSN(e.SocSecNum.Str());
    h.checkNumber = std::to_string(e.CheckNumber);
    char number[32];
    std::snprintf(number, sizeof number, "%.3d", e.EmployeeNum);
    h.employeeNumber = number;
    const char* status = e.Married ? "Married" : e.HeadOfHousehold ? "HOH" : "Single";
    char marital[64];
    std::snprintf(marital, sizeof marital, "%s/Deps. = %d", status, e.FedWithAllow);
    h.maritalStatus = marital;
    return h;
}

StubTotals StubTotalsOf(const EmployeeRec& e, const CompanyRec& c) {
    StubTotals t;
    t.grossYearToDate = YearToDate(e.GrossWages);
    if (!c.IncludeTips) t.grossYearToDate += YearToDate(e.Tips);
    t.grossThisPeriod = e.GrossWages.Cur;
    t.deductionsThisPeriod = e.TotalDeduct.Cur;
    t.netThisPeriod = e.NetPay.Cur;
    return t;
}

void DrawStubHeader(ReportDocument& d, double top, const StubHeader& h) {
    const char* const leftLabels[4] = {"Company Name:", "Employee Name:", "Social Sec. #:",
                                       "Employee #:"};
    const char* const rightLabels[4] = {"Pay Period:", "Pay Date:", "Check #:",
                                        "Marital Status:"};
    const std::string* leftValues[4] = {&h.companyName, &h.employeeName, &h.socialSecurity,
                                        &h.employeeNumber};
    const std::string* rightValues[4] = {&h.payPeriod, &h.payDate, &h.checkNumber,
                                         &h.maritalStatus};
    d.SetFont("Arial", 8);
    for (int line = 0; line < 4; ++line) {
        const double y = top + line * kHeaderLine;
        d.SetBold(true);
        d.PrintRight(leftLabels[line], 1.4, y);
        d.PrintRight(rightLabels[line], 6.65, y);
        d.SetBold(false);
        d.PrintLeft(*leftValues[line], 1.45, y);
        d.PrintLeft(*rightValues[line], 6.7, y);
    }
}

void DrawStubFrames(ReportDocument& d, double b, double totalsTop, double totalsRule) {
    d.SetPen(0.75);
    d.Rectangle(0.5, b, 8.0, b + 2.45);
    d.Line(5.0, b, 5.0, b + 2.45);
    d.Rectangle(0.53, b + 0.03, 4.97, b + 2.42);
    d.Rectangle(5.03, b + 0.03, 7.97, b + 2.42);
    for (double rule : {0.1667, 0.3334}) {
        d.Line(0.53, b + rule, 4.97, b + rule);
        d.Line(5.03, b + rule, 7.97, b + rule);
    }
    for (double x : {1.8, 2.5, 3.2, 4.1, 6.2, 7.1}) d.Line(x, b + 0.1667, x, b + 2.42);
    const double t = b + totalsTop;
    d.Rectangle(0.5, t, 8.0, t + 0.375);
    d.Rectangle(0.53, t + 0.03, 2.345, t + 0.345);
    d.Rectangle(2.405, t + 0.03, 7.97, t + 0.345);
    d.Line(0.53, b + totalsRule, 2.345, b + totalsRule);
    d.Line(2.405, b + totalsRule, 7.97, b + totalsRule);
    d.Line(2.375, t, 2.375, t + 0.375);
    for (double x : {4.25, 6.125}) d.Line(x, t + 0.03, x, t + 0.345);

    d.SetFont("Arial", 8.5);
    d.SetBold(true);
    d.PrintCenter("Rates, Hours and Earnings", 2.75, b + 0.138);
    d.PrintCenter("Taxes and Deductions", 6.5, b + 0.138);
    d.SetFont("Arial", 7.5);
    d.SetBold(false);
    const double y = b + 0.3047;
    d.PrintCenter("Description", 1.15, y);
    d.PrintCenter("Rate", 2.15, y);
    d.PrintCenter("Hours", 2.85, y);
    d.PrintCenter("This Period", 3.65, y);
    d.PrintCenter("Year-To-Date", 4.55, y);
    d.PrintCenter("Description", 5.6, y);
    d.PrintCenter("This Period", 6.65, y);
    d.PrintCenter("Year-To-Date", 7.55, y);
}

void DrawStubForm(ReportDocument& d, double top) { DrawStubFrames(d, FramesTop(top), 2.44, 2.607); }

void DrawStubRows(ReportDocument& d, double top, const StubRows& rows) {
    const double first = FramesTop(top) + 0.4714;
    d.SetFont("Arial", 7.5);
    d.SetBold(false);
    double y = first;
    for (const StubRow& row : rows.earnings) {
        d.PrintLeft(row.description, 0.6, y);
        if (row.rate) d.PrintRight(FormatFloat(",0.000000", *row.rate), 2.45, y);
        if (row.hours) d.PrintRight(FormatFloat(",0.000000", *row.hours), 3.15, y);
        if (row.thisPeriod != 0) d.PrintRight(FormatFloat(",0.00", row.thisPeriod), 4.05, y);
        d.PrintRight(FormatFloat(",0.00", row.yearToDate), 4.9, y);
        y += kRowHeight;
    }
    y = first;
    for (const StubRow& row : rows.deductions) {
        d.PrintLeft(row.description, 5.1, y);
        if (row.thisPeriod != 0) d.PrintRight(FormatFloat(",0.00", row.thisPeriod), 7.05, y);
        d.PrintRight(FormatFloat(",0.00", row.yearToDate), 7.9, y);
        y += kRowHeight;
    }
}

void DrawStubTotals(ReportDocument& d, double top, const StubTotals& t) {
    const double y = FramesTop(top) + 2.5777;
    const struct {
        double x;
        const char* label;
        double value;
    } totals[4] = {{1.4375, "Gross Pay Year-to-Date", t.grossYearToDate},
                   {3.3125, "Gross Pay This Period", t.grossThisPeriod},
                   {5.1875, "Total Deductions This Period", t.deductionsThisPeriod},
                   {7.0625, "Net Pay This Period", t.netThisPeriod}};
    d.SetFont("Arial", 7.5);
    d.SetBold(true);
    for (const auto& total : totals) d.PrintCenter(total.label, total.x, y);
    d.SetFont("Arial", 10);
    for (const auto& total : totals)
        d.PrintCenter(FormatFloat(",0.00", total.value), total.x, y + 0.1783);
    d.SetBold(false);
}

void DrawStub(ReportDocument& d, double top, const EmployeeRec& e, const CompanyRec& c) {
    DrawStubHeader(d, top, StubHeaderOf(e, c));
    DrawStubForm(d, top);
    DrawStubRows(d, top, StubRowsOf(e, c));
    DrawStubTotals(d, top, StubTotalsOf(e, c));
}

}  // namespace ww
