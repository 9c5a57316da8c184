#include "workflow/prior_periods.h"

#include <algorithm>
#include <cstdio>

#include "common/dates.h"
#include "common/message.h"
#include "common/number_text.h"
#include "common/validators.h"
#include "store/data_module.h"
#include "workflow/employee_walk.h"

namespace ww {
namespace {

std::string Printf(const char* format, int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::vector<SheetLine> ShownLines(const CompanyRec& company, const HistAmounts& amounts) {
    std::vector<SheetLine> shown;
    const auto lines = HistLines();
    for (int i = 0; i < kHistLineCount; ++i)
        if (LineShown(company, lines[i]))
            shown.push_back({&lines[i], LineCaption(company, lines[i]), AmountText(amounts[i])});
    return shown;
}

std::vector<std::string> Entries(const CompanyRec& company) {
    std::vector<std::string> entries;
    for (int s = 1; s <= StoredPeriodCount(company); ++s)
        entries.push_back(PayDateEntry(company, s));
    return entries;
}

// The company block: name, trade name, address and city line, moving up over a blank trade
// name.
void AddCompanyBlock(const TFrmDataModule& dm, std::vector<SheetText>& header) {
    const CompanyRec& c = dm.Company;
    std::string address = c.Address.Str();
    if (!IsBlank(c.SuiteNum.Str())) address += " Ste " + c.SuiteNum.Str();
    int line = 0;
    header.push_back({"CompanyName", line++, 0, "", c.Name.Str(), true});
    if (!IsBlank(c.TradeName.Str()))
        header.push_back({"TradeName", line++, 0, "", c.TradeName.Str()});
    header.push_back({"CompanyAddress", line++, 0, "", address});
    header.push_back({"CompanyCityLine", line, 0, "", dm.CompanyCityLine});
}

void AddEmployeeBlock(const EmployeeRec& e, std::vector<SheetText>& header) {
    const char* status = e.Married ? "Married" : e.HeadOfHousehold ? "HOH" : "Single";
    const int top = 5;
    header.push_back({"EmployeeNum", top, 0, "Employee Number:", Printf("%.3d", e.EmployeeNum)});
    header.push_back({"FullName", top, 1, "", e.FullName.Str()});
    header.push_back({"DepartmentPosition", top + 1, 0,
                      "Department/Position:", e.Department.Str() + "/" + e.Position.Str()});
    header.push_back({"Address", top + 1, 1, "", e.Address.Str()});
    header.push_back({"SocSecNum", top + 2, 0, "Social Security Number:", e.SocSecNum.Str()});
    header.push_back({"CityStateZip", top + 2, 1, "", e.CityStateZip.Str()});
    header.push_back({"MaritalStatus", top + 3, 0, "Marital Status:",
                      std::string(status) + "/" + Printf("%.2d", e.FedWithAllow)});
    header.push_back({"RegularRate", top + 3, 1, "Rate:", FormatFloat(",0.000000", e.RegularRate)});
}

std::string PeriodText(const CompanyRec& c, int first, int last) {
    return c.HistPayDateFrom(first).Str() + " to " + c.HistPayDateTo(last).Str();
}

}  // namespace

PriorPeriods::PriorPeriods(const TFrmDataModule& dm)
    : dm_(dm), slot_(StoredPeriodCount(dm.Company)) {}

int PriorPeriods::SlotCount() const {
    return StoredPeriodCount(dm_.Company);
}

std::vector<std::string> PriorPeriods::PayDateEntries() const {
    return Entries(dm_.Company);
}

void PriorPeriods::SelectSlot(int slot) {
    if (slot >= 1 && slot <= SlotCount()) slot_ = slot;
}

void PriorPeriods::Move(SlotMove move) {
    if (!CanMove(move)) return;
    switch (move) {
        case SlotMove::First:
            slot_ = 1;
            break;
        case SlotMove::Prior:
            --slot_;
            break;
        case SlotMove::Next:
            ++slot_;
            break;
        case SlotMove::Last:
            slot_ = SlotCount();
            break;
    }
}

bool PriorPeriods::CanMove(SlotMove move) const {
    if (move == SlotMove::First || move == SlotMove::Prior) return slot_ > 1;
    return slot_ < SlotCount();
}

HistSheet PriorPeriods::Sheet() const {
    const CompanyRec& c = dm_.Company;
    const EmployeeRec& e = dm_.Employee;
    HistSheet sheet;
    sheet.title = kPriorPeriodsTitle;
    sheet.heading = "Earnings Statement";
    AddCompanyBlock(dm_, sheet.header);
    sheet.header.push_back({"PayPeriod", 0, 2, "Pay Period:", PeriodText(c, slot_, slot_)});
    sheet.header.push_back({"PayDate", 1, 2, "Pay Date:", c.HistPayDate(slot_).Str()});
    if (e.HistCheckNumber(slot_) != 0)
        sheet.header.push_back(
            {"CheckNumber", 2, 2, "Check #:", std::to_string(e.HistCheckNumber(slot_))});
    AddEmployeeBlock(e, sheet.header);
    sheet.lines = ShownLines(c, StoredAmounts(e, slot_));
    return sheet;
}

HistSheet SummarySheet(TFrmDataModule& dm, int slot) {
    HistAmounts sum{};
    ForEachEmployee(dm, [&](EmployeeRec& e) {
        AddSlot(sum, e, slot);
        return false;
    });
    ComputeTotals(sum);
    const CompanyRec& c = dm.Company;
    HistSheet sheet;
    sheet.title = kSummaryTitle;
    sheet.centred = {c.Name.Str(), "For the Payroll Period " + PeriodText(c, slot, slot),
                     "Pay Date " + c.HistPayDate(slot).Str()};
    sheet.lines = ShownLines(c, sum);
    return sheet;
}

OtherPeriods::OtherPeriods(const TFrmDataModule& dm, Opened opened)
    : dm_(dm), from_(opened == Opened::FromPriorPeriods ? 1 : SlotCount()), to_(SlotCount()) {}

int OtherPeriods::SlotCount() const {
    return StoredPeriodCount(dm_.Company);
}

std::vector<std::string> OtherPeriods::PayDateEntries() const {
    return Entries(dm_.Company);
}

bool OtherPeriods::SetFrom(int slot) {
    return SetRange(slot, to_);
}

bool OtherPeriods::SetTo(int slot) {
    return SetRange(from_, slot);
}

bool OtherPeriods::SetRange(int from, int to) {
    const int count = SlotCount();
    if (from < 1 || from > count || to < 1 || to > count) return false;
    const CompanyRec& c = dm_.Company;
    if (DaysBetween(c.HistPayDate(to).Bytes(), c.HistPayDate(from).Bytes()) > 0) {
        ShowMessage(kPayDateRangeText, kAppTitle, MsgIcon::Warning);
        return false;
    }
    from_ = from;
    to_ = to;
    return true;
}

int OtherPeriods::First() const {
    return std::min(from_, to_);
}

int OtherPeriods::Last() const {
    return std::max(from_, to_);
}

std::string OtherPeriods::ReportName() const {
    const int first = First();
    const int last = Last();
    if (first == 1 && last == 1) return "Initial Earnings Report";
    if (first == SlotCount() && last == SlotCount()) return "Last Earnings Report";
    if (first == 1 && last == SlotCount()) return "Year-to-Date Earnings Report";
    return "Periodic Earnings Report";
}

HistSheet OtherPeriods::Sheet() const {
    const CompanyRec& c = dm_.Company;
    const EmployeeRec& e = dm_.Employee;
    HistAmounts sum{};
    for (int s = First(); s <= Last(); ++s) AddSlot(sum, e, s);
    ComputeTotals(sum);
    HistSheet sheet;
    sheet.title = kOtherPeriodsTitle;
    sheet.centred = {c.Name.Str(), "Of Employee " + e.FullName.Str(), ReportName(),
                     "For the Period " + PeriodText(c, First(), Last())};
    sheet.lines = ShownLines(c, sum);
    return sheet;
}

}  // namespace ww
