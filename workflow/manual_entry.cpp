#include "workflow/manual_entry.h"

#include <array>
#include <cctype>
#include <stdexcept>

#include "calc/calculate_employee.h"
#include "common/message.h"
#include "common/rounding.h"
#include "common/validators.h"
#include "store/data_module.h"
#include "store/payroll_state.h"
#include "workflow/eligibility.h"
#include "workflow/employee_walk.h"
#include "workflow/negative_net_pay.h"
#include "workflow/processing_notices.h"
#include "workflow/state_table_notice.h"

namespace ww {
namespace {

using E = EmployeeRec;

constexpr EntryField Time(std::string_view name, double E::*member) {
    return {name, EntryKind::Reprocess, member, nullptr};
}
constexpr EntryField Amount(std::string_view name, PeriodTotals E::*member, EntryKind kind) {
    return {name, kind, nullptr, member};
}
constexpr EntryKind R = EntryKind::Reprocess;
constexpr EntryKind Ed = EntryKind::Edit;
constexpr EntryKind C = EntryKind::Computed;

constexpr std::string_view kEarnings = "Earnings";
constexpr std::string_view kTaxes = "Taxes, Deductions and Employer Liabilities";
constexpr std::string_view kLiabilities = "Other Employer Liabilities";
constexpr std::string_view kOther = "Other Payroll Information";
constexpr std::string_view kOtherTimeLabel = "Other Hours/Days";

constexpr EntryRow kRows[] = {
    {kEarnings, "Regular Hours/Days", 0, Time("RegularTime", &E::RegularTime),
     Amount("Wages", &E::Wages, C)},
    {kEarnings, "Over Time Hours/Days", 0, Time("OverTime", &E::OverTime),
     Amount("OverTimePay", &E::OverTimePay, C)},
    {kEarnings, "Holiday Hours/Days", 0, Time("HolidayTime", &E::HolidayTime),
     Amount("HolidayPay", &E::HolidayPay, C)},
    {kEarnings, "Vacation Hours/Days", 0, Time("VacationTime", &E::VacationTime),
     Amount("VacationPay", &E::VacationPay, C)},
    {kEarnings, "Sick Hours/Days", 0, Time("SickTime", &E::SickTime),
     Amount("SickPay", &E::SickPay, C)},
    {kEarnings, kOtherTimeLabel, 0, Time("OtherTime", &E::OtherTime),
     Amount("OtherTimePay", &E::OtherTimePay, C)},
    {kEarnings, "Bonus", 0, Amount("Bonus", &E::Bonus, R), {}},
    {kEarnings, "Tips", 0, Amount("Tips", &E::Tips, R), {}},
    {kEarnings, "Dependent Care Benefits", 0, Amount("DepCareBen", &E::DepCareBen, R), {}},
    {kEarnings, "Fringe Benefits", 0, Amount("FringeBen", &E::FringeBen, R), {}},
    {kEarnings, {}, 1, Amount("UserPay1", &E::UserPay1, R), {}},
    {kEarnings, {}, 2, Amount("UserPay2", &E::UserPay2, R), {}},
    {kEarnings, {}, 3, Amount("UserPay3", &E::UserPay3, R), {}},
    {kEarnings, {}, 4, Amount("UserPay4", &E::UserPay4, R), {}},
    {kEarnings, {}, 5, Amount("UserPay5", &E::UserPay5, R), {}},
    {kEarnings, "Gross Third-Party Sick Pay", 0, Amount("TPSPGross", &E::TPSPGross, R), {}},
    {kEarnings, "Taxable Third-Party Sick Pay", 0, Amount("TPSPTaxable", &E::TPSPTaxable, R), {}},
    {kEarnings, "Gross Pay . . .", 0, Amount("GrossWages", &E::GrossWages, C), {}},

    {kTaxes, "F.I.C.A. Tax", 0, Amount("FICATax", &E::FICATax, Ed),
     Amount("FICALib", &E::FICALib, Ed)},
    {kTaxes, "Federal Income Tax", 0, Amount("FederalTax", &E::FederalTax, Ed), {}},
    {kTaxes, "Medicare Tax", 0, Amount("MedicareTax", &E::MedicareTax, Ed),
     Amount("MedicareLib", &E::MedicareLib, Ed)},
    {kTaxes, "State Income Tax", 0, Amount("StateTax", &E::StateTax, Ed), {}},
    {kTaxes, "City Income Tax", 0, Amount("CityTax", &E::CityTax, Ed), {}},
    {kTaxes, "State Unemployment Tax", 0, Amount("UnempTax", &E::UnempTax, Ed),
     Amount("UnempLib", &E::UnempLib, Ed)},
    {kTaxes, "State Disability Tax", 0, Amount("DisbTax", &E::DisbTax, Ed),
     Amount("DisbLib", &E::DisbLib, Ed)},
    {kTaxes, "Health Insurance Premiums", 0, Amount("HealthIns", &E::HealthIns, Ed), {}},
    {kTaxes, "401(k) Plan Contribution", 0, Amount("Plan401k", &E::Plan401k, R), {}},
    {kTaxes, "403(b) Plan Contribution", 0, Amount("Plan403b", &E::Plan403b, R), {}},
    {kTaxes, "408(k)(6) Plan Contribution", 0, Amount("Plan408k6", &E::Plan408k6, R), {}},
    {kTaxes, "457(b) Plan Contribution", 0, Amount("Plan457b", &E::Plan457b, R), {}},
    {kTaxes, "I.R.A. Simple Plan Contribution", 0, Amount("IRASimple", &E::IRASimple, R), {}},
    {kTaxes, "Non Qualified Plan Contribution", 0, Amount("NonQualPlan", &E::NonQualPlan, Ed),
     {}},
    {kTaxes, {}, 6, Amount("UserDeduct1", &E::UserDeduct1, Ed), {}},
    {kTaxes, {}, 7, Amount("UserDeduct2", &E::UserDeduct2, Ed), {}},
    {kTaxes, {}, 8, Amount("UserDeduct3", &E::UserDeduct3, Ed), {}},
    {kTaxes, {}, 9, Amount("UserDeduct4", &E::UserDeduct4, Ed), {}},
    {kTaxes, {}, 10, Amount("UserDeduct5", &E::UserDeduct5, Ed), {}},
    {kTaxes, "Total Deductions . . .", 0, Amount("TotalDeduct", &E::TotalDeduct, C), {}},
    {kTaxes, "Net Pay . . .", 0, Amount("NetPay", &E::NetPay, C), {}},

    {kLiabilities, "Federal Unemployment Tax (F.U.T.A)", 0, Amount("FUTALib", &E::FUTALib, Ed),
     {}},
    {kLiabilities, {}, 11, Amount("UserLib1", &E::UserLib1, Ed), {}},
    {kLiabilities, {}, 12, Amount("UserLib2", &E::UserLib2, Ed), {}},
    {kLiabilities, {}, 13, Amount("UserLib3", &E::UserLib3, Ed), {}},
    {kLiabilities, {}, 14, Amount("UserLib4", &E::UserLib4, Ed), {}},
    {kLiabilities, {}, 15, Amount("UserLib5", &E::UserLib5, Ed), {}},
    {kLiabilities, "Total Employer Liabilities . . .", 0, Amount("TotalLib", &E::TotalLib, C),
     {}},

    {kOther, "Employee Allocated Tips", 0, Amount("AllocatedTip", &E::AllocatedTip, Ed), {}},
    {kOther, "Employer Payment for Life Ins. over 50K", 0,
     Amount("GTLIAmount", &E::GTLIAmount, Ed), {}},
    {kOther, "Federal Taxable Earnings", 0, Amount("FedEarnings", &E::FedEarnings, Ed), {}},
    {kOther, "Taxable Social Security Earnings", 0, Amount("FICAEarnings", &E::FICAEarnings, Ed),
     {}},
    {kOther, "Taxable Medicare Earnings", 0, Amount("MedEarnings", &E::MedEarnings, Ed), {}},
    {kOther, "Taxable Federal Unemployment Earnings", 0,
     Amount("FUTAEarnings", &E::FUTAEarnings, Ed), {}},
    {kOther, "State Taxable Earnings", 0, Amount("StateEarning", &E::StateEarning, Ed), {}},
    {kOther, "City Taxable Earnings", 0, Amount("CityEarnings", &E::CityEarnings, Ed), {}},
    {kOther, "State Taxable Unemployment Earnings", 0,
     Amount("UnempEarning", &E::UnempEarning, Ed), {}},
    {kOther, "State Taxable Disability Earnings", 0, Amount("DisbEarnings", &E::DisbEarnings, Ed),
     {}},
    {kOther, "Employer State Taxable Unemployment Earnings", 0,
     Amount("UICompWages", &E::UICompWages, Ed), {}},
    {kOther, "Employer State Taxable Disability Earnings", 0,
     Amount("DICompWages", &E::DICompWages, Ed), {}},
};

struct FieldAt {
    const EntryRow& row;
    const EntryField& field;
};

FieldAt Find(std::string_view name) {
    for (const EntryRow& row : kRows) {
        if (row.first.name == name) return {row, row.first};
        if (row.second.name == name) return {row, row.second};
    }
    throw std::invalid_argument("no manual entry field " + std::string(name));
}

double& Slot(EmployeeRec& e, const EntryField& f) {
    return f.time ? e.*f.time : (e.*f.totals).Cur;
}

bool Processed(const EmployeeRec& e) {
    return e.GrossWages.Cur != 0 || e.NetPay.Cur != 0 || e.TPSPGross.Cur != 0;
}

}  // namespace

std::span<const EntryRow> ManualEntryRows() {
    return kRows;
}

bool ManualEntryAvailable(TFrmDataModule& dm) {
    dm.RequireWritable();
    int eligible = 0;
    ForEachEmployee(dm, [&](EmployeeRec&) {
        eligible += EmployeeEligibility(dm, false) == kEligible;
        return false;
    });
    if (eligible == 0) ShowError(kNoValidEmployeesText);
    return eligible > 0;
}

std::string CheckNumberDigits(std::string_view text) {
    std::string digits;
    for (char ch : text)
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
    return digits.empty() ? "0" : digits;
}

ManualEntry::ManualEntry(TFrmDataModule& dm) : dm_(dm) {
    TRecordSet& set = dm_.RSEmployee;
    if (set.CurrentRecord() < set.FirstRecord()) set.FirstRec();
    else set.GetRec();
    if (EmployeeEligibility(dm_, false) != kEligible) StepToEligible(true);
}

std::string ManualEntry::Caption() const {
    return "Employee Manual Entry - " + dm_.Employee.FullName.Str();
}

std::string ManualEntry::PayPeriodText() const {
    return "Pay Period: " + dm_.Company.PayDateFrom.Str() + " to " + dm_.Company.PayDateTo.Str();
}

std::string ManualEntry::PayDateText() const {
    return "Pay Date: " + dm_.Company.PayDate.Str();
}

std::string ManualEntry::CheckNumberText() const {
    return "Check #: " + std::to_string(dm_.Employee.CheckNumber);
}

std::string ManualEntry::RowLabel(const EntryRow& row) const {
    if (row.userItem > 0) return dm_.Company.UserItemName(row.userItem).Str();
    // A blank description would leave the row without any label.
    if (row.first.time == &EmployeeRec::OtherTime && !IsBlank(dm_.Employee.OtherRateDesc.Bytes()))
        return dm_.Employee.OtherRateDesc.Str();
    return std::string(row.label);
}

TNavBtns ManualEntry::NavigatorButtons() const {
    return dm_.IsSampleClient() ? kBrowseNavButtons : kAllNavButtons;
}

double ManualEntry::Value(std::string_view field) const {
    return Slot(dm_.Employee, Find(field).field);
}

bool ManualEntry::Editable(std::string_view field) const {
    const FieldAt at = Find(field);
    if (at.field.kind == EntryKind::Computed) return false;
    if (at.row.userItem > 0) return !IsBlank(dm_.Company.UserItemName(at.row.userItem).Bytes());
    const EmployeeRec& e = dm_.Employee;
    if (at.field.time == &EmployeeRec::OverTime) return e.OverTimeRate != 0;
    if (at.field.time == &EmployeeRec::OtherTime) return e.OtherRate != 0;
    if (at.field.time == &EmployeeRec::VacationTime)
        return e.VactAccrued != 0 && e.VactAccrued - e.VacationPaid.Ytd > 0;
    if (at.field.time == &EmployeeRec::SickTime)
        return e.SickAccrued != 0 && e.SickAccrued - e.SickTimePaid.Ytd > 0;
    return true;
}

double ManualEntry::Maximum(std::string_view field) const {
    if (!Editable(field)) return 0;
    const EmployeeRec& e = dm_.Employee;
    const double EmployeeRec::*time = Find(field).field.time;
    if (time == &EmployeeRec::VacationTime) return e.VactAccrued - e.VacationPaid.Ytd;
    if (time == &EmployeeRec::SickTime) return e.SickAccrued - e.SickTimePaid.Ytd;
    return 0;
}

void ManualEntry::Enter(std::string_view field, double value) {
    if (!Editable(field)) throw std::logic_error("not editable: " + std::string(field));
    const EntryField& f = Find(field).field;
    double& slot = Slot(dm_.Employee, f);
    // Compared with the figure the field showed, so that storing an unchanged field whose
    // amount has more than two decimals is no change.
    if (f.kind == EntryKind::Reprocess && value != RoundCents(slot)) reprocess_ = true;
    slot = value;
}

void ManualEntry::SetCheckNumber(int number) {
    dm_.Employee.CheckNumber = number;
}

void ManualEntry::Process() {
    const double noted = dm_.Employee.GrossWages.Cur;
    RecalculateEmployee(dm_);
    reprocess_ = false;
    ProcessingNotices notices;
    notices.Add(dm_.Employee);
    notices.Show();
    WarnIfNetPayBelowZero();
    if (noted == 0 && dm_.Employee.GrossWages.Cur > 0) OfferCheckRenumbering();
}

void ManualEntry::EditSetup(const std::function<void()>& screen) {
    SaveEmployee();
    screen();
    RecalculateEmployee(dm_);
    reprocess_ = false;
}

void ManualEntry::Calculate() {
    const double noted = dm_.Employee.GrossWages.Cur;
    RecomputeCurrentTotals();
    WarnIfNetPayBelowZero();
    if (noted == 0 && dm_.Employee.GrossWages.Cur > 0) OfferCheckRenumbering();
}

void ManualEntry::Navigate(TButtonAction action, const EmployeeChooser& choose,
                           const std::function<bool()>& createEmployee) {
    // Removing an employee without pay from the payroll has nothing to remove.
    if (action == baDelete && !Processed(dm_.Employee)) return;
    AskReprocess();
    RecomputeCurrentTotals();
    SaveEmployee();
    TRecordSet& set = dm_.RSEmployee;
    const int previous = set.CurrentRecord();
    switch (action) {
        case baFirst:
            set.FirstRec();
            KeepIfEligible(previous);
            break;
        case baLast:
            set.LastRec();
            KeepIfEligible(previous);
            break;
        case baList:
            if (choose && ShowEmployeeList(dm_, choose)) KeepIfEligible(previous);
            break;
        case baNext:
            StepToEligible(true);
            break;
        case baPrior:
            StepToEligible(false);
            break;
        case baDelete:
            RemoveFromPayroll();
            break;
        case baNew:
            if (createEmployee && createEmployee()) set.LastRec();
            else GoTo(previous);
            break;
    }
}

void ManualEntry::Close() {
    AskReprocess();
    RecomputeCurrentTotals();
    SaveEmployee();
    EmployeeActivity activity;
    StateTableNotice stateTables(dm_);
    std::vector<std::string> belowZero;
    ForEachEmployee(dm_, [&](EmployeeRec& e) {
        activity.Add(e);
        stateTables.Add(e);
        if (NetPayBelowZero(e)) belowZero.push_back(e.FullName.Str());
        return false;
    });
    dm_.Company.PeriodReady = !activity.processed;
    dm_.RSCompany.PostRec();
    stateTables.Tell(dm_);
    WarnNetPayBelowZero(belowZero);
}

void ManualEntry::WarnIfNetPayBelowZero() const {
    if (NetPayBelowZero(dm_.Employee)) WarnNetPayBelowZero({dm_.Employee.FullName.Str()});
}

void ManualEntry::AskReprocess() {
    if (!reprocess_) return;
    reprocess_ = false;
    if (ShowMessage("You  have  modified  a field which requires that the~payroll be "
                    "re-processed. Do you wish to re-process~this employee's payroll now?",
                    kAppTitle, MsgIcon::Information, MsgButtons::YesNo) == MsgResult::Yes)
        Process();
}

// The sums of RecomputeTotals for the current period alone: the month, quarter and year
// figures stay as posting left them.
void ManualEntry::RecomputeCurrentTotals() {
    EmployeeRec& e = dm_.Employee;
    EmployeeRec sums = e;
    RecomputeTotals(sums, PeriodColumn::Cur, dm_.Company.IncludeTips);
    for (PeriodTotals EmployeeRec::*item : {&EmployeeRec::GrossWages, &EmployeeRec::PensionPlans,
                                            &EmployeeRec::TotalDeduct, &EmployeeRec::NetPay,
                                            &EmployeeRec::TotalLib})
        (e.*item).Cur = (sums.*item).Cur;
}

void ManualEntry::SaveEmployee() {
    dm_.RSEmployee.PostRec();
}

// Numbers the checks of the paid employees again from the starting number, in file order.
void ManualEntry::OfferCheckRenumbering() {
    CompanyRec& c = dm_.Company;
    if (c.StartChkNum == 0) return;
    if (ShowMessage("Would you like to re-adjust the check numbers?", kAppTitle,
                    MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    SaveEmployee();
    // The walk reads every record from the file, the loaded one too; a client that is never
    // written (the sample) would lose what was entered, so the loaded employee is kept here.
    const int loaded = dm_.RSEmployee.CurrentRecord();
    EmployeeRec kept = dm_.Employee;
    c.LastChkNum = c.StartChkNum - 1;
    ForEachEmployee(dm_, [&](EmployeeRec& e) {
        const bool isLoaded = dm_.RSEmployee.CurrentRecord() == loaded;
        if (isLoaded) e = kept;
        if (e.GrossWages.Cur <= 0) return false;
        e.CheckNumber = ++c.LastChkNum;
        if (isLoaded) kept.CheckNumber = e.CheckNumber;
        return true;
    });
    dm_.Employee = kept;
    dm_.RSCompany.PostRec();
}

void ManualEntry::GoTo(int record) {
    dm_.RSEmployee.SetCurrentRecord(record);
    dm_.RSEmployee.GetRec();
}

void ManualEntry::KeepIfEligible(int previous) {
    if (EmployeeEligibility(dm_, true) != kEligible) GoTo(previous);
}

void ManualEntry::StepToEligible(bool forward) {
    TRecordSet& set = dm_.RSEmployee;
    const int start = set.CurrentRecord();
    for (int i = set.RecordCount(); i > 0; --i) {
        forward ? set.NextRec() : set.PriorRec();
        if (EmployeeEligibility(dm_, false) == kEligible) return;
    }
    GoTo(start);
}

void ManualEntry::RemoveFromPayroll() {
    if (ShowMessage("Confirm request.~Delete current employee from payroll process?", kAppTitle,
                    MsgIcon::Question, MsgButtons::YesNo, MsgResult::No) != MsgResult::Yes)
        return;
    EmployeeRec& e = dm_.Employee;
    for (double EmployeeRec::*time : {&EmployeeRec::RegularTime, &EmployeeRec::OverTime,
                                      &EmployeeRec::HolidayTime, &EmployeeRec::VacationTime,
                                      &EmployeeRec::SickTime, &EmployeeRec::OtherTime})
        e.*time = 0;
    e.CheckNumber = 0;
    for (int item = 0; item < kAccumCount; ++item) e.Accum(item).Cur = 0;
    OfferCheckRenumbering();
}

}  // namespace ww
