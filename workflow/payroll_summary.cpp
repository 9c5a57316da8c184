#include "workflow/payroll_summary.h"

#include <array>
#include <string_view>

#include "workflow/check_printing.h"
#include "workflow/check_text.h"
#include "workflow/earnings_sections.h"

namespace ww {
namespace {

using Value = double (*)(const EmployeeRec&);

template <PeriodTotals EmployeeRec::*item>
double Cur(const EmployeeRec& e) {
    return (e.*item).Cur;
}

enum SummarySection { kEarnings, kDeductions, kLiabilities, kOther };

// One line of the summary: its section, its label (or the company's name of user-defined item
// 1..15), whether it is a total line, and what each employee adds to it.
struct SummaryLine {
    SummarySection section;
    std::string_view label;
    int userItem;
    bool total;
    Value value;
};

using E = EmployeeRec;

constexpr std::string_view kSectionTitles[] = {"Earnings:", "Deductions:",
                                               "Employer Tax Liabilities:", "Other:"};

const SummaryLine kLines[] = {
    {kEarnings, "Regular Wages and Salaries", 0, false, Cur<&E::Wages>},
    {kEarnings, "Over Time Wages", 0, false, Cur<&E::OverTimePay>},
    {kEarnings, "Holiday Pay", 0, false, Cur<&E::HolidayPay>},
    {kEarnings, "Vacation Pay", 0, false, Cur<&E::VacationPay>},
    {kEarnings, "Sick Pay", 0, false, Cur<&E::SickPay>},
    {kEarnings, "Other Pay", 0, false, Cur<&E::OtherTimePay>},
    {kEarnings, "Bonuses", 0, false, Cur<&E::Bonus>},
    {kEarnings, "Tips", 0, false, Cur<&E::Tips>},
    {kEarnings, "Dependent Care Benefits", 0, false, Cur<&E::DepCareBen>},
    {kEarnings, "Fringe Benefits", 0, false, Cur<&E::FringeBen>},
    {kEarnings, "", 1, false, Cur<&E::UserPay1>},
    {kEarnings, "", 2, false, Cur<&E::UserPay2>},
    {kEarnings, "", 3, false, Cur<&E::UserPay3>},
    {kEarnings, "", 4, false, Cur<&E::UserPay4>},
    {kEarnings, "", 5, false, Cur<&E::UserPay5>},
    {kEarnings, "Total Earnings", 0, true, Cur<&E::GrossWages>},

    {kDeductions, "F.I.C.A. Tax", 0, false, Cur<&E::FICATax>},
    {kDeductions, "Federal Income Tax", 0, false, Cur<&E::FederalTax>},
    {kDeductions, "Medicare Tax", 0, false, Cur<&E::MedicareTax>},
    {kDeductions, "State Income Tax", 0, false, Cur<&E::StateTax>},
    {kDeductions, "City Income Tax", 0, false, Cur<&E::CityTax>},
    {kDeductions, "State Unemployment Tax", 0, false, Cur<&E::UnempTax>},
    {kDeductions, "State Disabilty Tax", 0, false, Cur<&E::DisbTax>},
    {kDeductions, "Health Insurance", 0, false, Cur<&E::HealthIns>},
    {kDeductions, "Pension Plans Contribution", 0, false, Cur<&E::PensionPlans>},
    {kDeductions, "", 6, false, Cur<&E::UserDeduct1>},
    {kDeductions, "", 7, false, Cur<&E::UserDeduct2>},
    {kDeductions, "", 8, false, Cur<&E::UserDeduct3>},
    {kDeductions, "", 9, false, Cur<&E::UserDeduct4>},
    {kDeductions, "", 10, false, Cur<&E::UserDeduct5>},
    {kDeductions, "Total Deductions", 0, true, Cur<&E::TotalDeduct>},
    {kDeductions, "Net Amount Paid", 0, true, Cur<&E::NetPay>},

    {kLiabilities, "F.I.C.A. Tax", 0, false, Cur<&E::FICALib>},
    {kLiabilities, "Medicare Tax", 0, false, Cur<&E::MedicareLib>},
    {kLiabilities, "Federal Unemployment Tax", 0, false, Cur<&E::FUTALib>},
    {kLiabilities, "State Unemployment Tax", 0, false, Cur<&E::UnempLib>},
    {kLiabilities, "State Disability Tax", 0, false, Cur<&E::DisbLib>},
    {kLiabilities, "", 11, false, Cur<&E::UserLib1>},
    {kLiabilities, "", 12, false, Cur<&E::UserLib2>},
    {kLiabilities, "", 13, false, Cur<&E::UserLib3>},
    {kLiabilities, "", 14, false, Cur<&E::UserLib4>},
    {kLiabilities, "", 15, false, Cur<&E::UserLib5>},
    {kLiabilities, "Total Employer Liabilities", 0, true, Cur<&E::TotalLib>},

    // The time rows read this period's time fields; the hour accumulators fill at posting.
    {kOther, "Allocated Tips", 0, false, Cur<&E::AllocatedTip>},
    {kOther, "Hours Paid", 0, false, [](const E& e) { return e.Salaried ? 0 : e.RegularTime; }},
    {kOther, "Days Paid", 0, false, [](const E& e) { return e.Salaried ? e.RegularTime : 0; }},
    {kOther, "Over Time Paid", 0, false, [](const E& e) { return e.OverTime; }},
    {kOther, "Holiday Time Paid", 0, false, [](const E& e) { return e.HolidayTime; }},
    {kOther, "Vacation Time Paid", 0, false, [](const E& e) { return e.VacationTime; }},
    {kOther, "Sick Time Paid", 0, false, [](const E& e) { return e.SickTime; }},
    {kOther, "Other Time Paid", 0, false, [](const E& e) { return e.OtherTime; }},
    {kOther, "Cost of Life Insurance in Excess of $50,000", 0, false, Cur<&E::GTLIAmount>},
    {kOther, "Contributions to 401(k) Plan", 0, false, Cur<&E::Plan401k>},
    {kOther, "Contributions to 403(b) Plan", 0, false, Cur<&E::Plan403b>},
    {kOther, "Contributions to 408(k)(6) Plan", 0, false, Cur<&E::Plan408k6>},
    {kOther, "Contributions to 457(b) Plan", 0, false, Cur<&E::Plan457b>},
    {kOther, "Contributions to IRA Simple", 0, false, Cur<&E::IRASimple>},
    {kOther, "Contributions to Non-Qualified Plan", 0, false, Cur<&E::NonQualPlan>},
    {kOther, "Payments to Section 125/127 Plan", 0, false, Cur<&E::CafePlan>},
    {kOther, "Federal Taxable Earnings", 0, false, Cur<&E::FedEarnings>},
    {kOther, "Social Security Wages", 0, false, Cur<&E::FICAEarnings>},
    {kOther, "Medicare Wages", 0, false, Cur<&E::MedEarnings>},
    {kOther, "Federal Unemployment Wages", 0, false, Cur<&E::FUTAEarnings>},
    {kOther, "Gross Third-Party Sick Pay", 0, false, Cur<&E::TPSPGross>},
    {kOther, "Taxable Third-Party Sick Pay", 0, false, Cur<&E::TPSPTaxable>},
    {kOther, "State Taxable Earnings", 0, false, Cur<&E::StateEarning>},
    {kOther, "City Taxable Earnings", 0, false, Cur<&E::CityEarnings>},
    {kOther, "State Unemployment Wages", 0, false, Cur<&E::UnempEarning>},
    {kOther, "State Disability Wages", 0, false, Cur<&E::DisbEarnings>},
};

}  // namespace

PayrollSummary::PayrollSummary() : sums_(std::size(kLines), 0.0) {}

void PayrollSummary::Add(const EmployeeRec& employee) {
    for (std::size_t i = 0; i < std::size(kLines); ++i) sums_[i] += kLines[i].value(employee);
    if (HasCurrentPay(employee)) ++processed_;
}

void PayrollSummary::Draw(ReportDocument& d, const CompanyRec& company) const {
    d.SetFont("Arial", 12);
    d.SetBold(true);
    const std::string heading[] = {
        TrimBlanks(company.Name.Str()) + " " + TrimBlanks(company.TradeName.Str()),
        "Payroll Summary",
        "For the Payroll Period " + company.PayDateFrom.Str() + " to " + company.PayDateTo.Str(),
        "Pay Date " + company.PayDate.Str()};
    double y = 0.5;
    for (const std::string& line : heading) {
        d.PrintCenter(line, 4.25, y);
        y += 0.1667;
    }
    y -= 0.1667;

    std::vector<Section> sections(std::size(kSectionTitles));
    for (std::size_t i = 0; i < sections.size(); ++i) sections[i].title = kSectionTitles[i];
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const SummaryLine& line = kLines[i];
        const std::string label =
            line.userItem ? company.UserItemName(line.userItem).Str() : std::string(line.label);
        sections[line.section].lines.push_back({label, sums_[i], ",0.00", line.total});
    }
    d.SetFont("Arial", 10);
    d.SetBold(false);
    const SectionLayout layout{.firstGap = 0.3334, .sectionGap = 0.3334, .lineGap = 0.1667};
    y = PrintSections(d, y, sections, layout);
    y = NextListingLine(d, y, 0.3334);
    d.PrintLeft("Total Employees Processed", layout.titleLeft, y);
    d.PrintRight(std::to_string(processed_), layout.amountRight, y);
}

}  // namespace ww
