#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "store/employee_rec.h"

namespace ww {

class TFrmDataModule;
struct CompanyRec;

// The four blocks of values in the prior-period windows, left to right.
enum class HistBlock { Earnings, Deductions, Liabilities, Other };
inline constexpr int kHistBlockCount = 4;
std::string_view HistBlockTitle(HistBlock block);

// A total at the foot of a block; the other lines show one stored item.
enum class HistTotal { None, GrossPay, TotalDeductions, NetPay, TotalLiabilities };

using HistSlots = OneBased<double, kHistSlotCount>;

// One value of the windows: its caption and the item's history in the employee record.
struct HistLine {
    HistBlock block;
    std::string_view name;  // the accumulator's name
    std::string_view caption;
    HistSlots EmployeeRec::*history;
    int userItem = 0;  // 1..15: captioned with the company's name, hidden when that is blank
    HistTotal total = HistTotal::None;
};

// Every line, block by block, top to bottom.
std::span<const HistLine> HistLines();
inline constexpr int kHistLineCount = 68;

// One amount per line of HistLines.
using HistAmounts = std::array<double, kHistLineCount>;

// The values of one stored period as posted, the totals included.
HistAmounts StoredAmounts(const EmployeeRec& employee, int slot);
// Adds the item values of one stored period; the totals are left alone.
void AddSlot(HistAmounts& sum, const EmployeeRec& employee, int slot);
// The totals worked out from the items: gross pay from every earnings line (tips included
// whatever the company's setting), total deductions from every deduction line, net pay as their
// difference, total liabilities from every liability line.
void ComputeTotals(HistAmounts& amounts);

// The stored periods, 0..65; a stored count outside that range is taken as the nearest end.
int StoredPeriodCount(const CompanyRec& company);
// A pay-date list entry: "<pay date> (<slot>)".
std::string PayDateEntry(const CompanyRec& company, int slot);

// The caption the windows show for a line, and whether they show it at all.
std::string LineCaption(const CompanyRec& company, const HistLine& line);
bool LineShown(const CompanyRec& company, const HistLine& line);

// An amount as the windows show it, ",0.00".
std::string AmountText(double amount);

}  // namespace ww
