#include "forms/nj/nj927/form_nj927.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "calc/user_fields.h"
#include "common/message.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "common/validators.h"
#include "forms/form_entry.h"
#include "store/data_module.h"
#include "store/employee_index.h"
#include "store/payroll_state.h"
#include "store/states.h"

namespace ww {
namespace {

constexpr std::array<const char*, 5> kReportDue = {"", "04/30/2020", "07/30/2020", "10/30/2020",
                                                   "01/30/2021"};

double Rate(double x) { return RoundTo(x, 6); }

std::string PlanOf(std::string_view text) { return UpperCase(text); }

bool IsPlan(const std::string& plan, char code) {
    return plan.size() == 1 && std::toupper(static_cast<unsigned char>(plan[0])) == code;
}

std::string DigitsOnly(std::string_view text, std::size_t most) {
    std::string out;
    for (char ch : text)
        if (ch >= '0' && ch <= '9' && out.size() < most) out += ch;
    return out;
}

int CountOf(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

std::string Money(double x) { return FormatFloat(",0.00", x); }

std::string TwoDigitWeeks(int weeks) {
    weeks = std::clamp(weeks, 0, 14);
    return (weeks < 10 ? "0" : "") + std::to_string(weeks);
}

// The month of the quarter (1 to 3) of each stored pay period, 0 for a period of another quarter;
// index 0 unused.
std::vector<int> QuarterMonthOfSlots(const CompanyRec& c) {
    const int periods = std::clamp<int>(c.PriorPeriodCount, 0, kHistSlotCount);
    std::vector<int> monthOfSlot(periods + 1, 0);
    for (int slot = 1; slot <= periods; ++slot) {
        const std::string date = c.HistPayDate(slot).Str();
        const int month = date.size() >= 2 ? std::atoi(date.substr(0, 2).c_str()) : 0;
        if (month >= 1 && month <= 12 && (month - 1) / 3 + 1 == c.CurrentQuarter)
            monthOfSlot[slot] = MonthOfQuarter(month);
    }
    return monthOfSlot;
}

// Box 14 descriptions the transfer writes; any other entry is the user's own.
bool IsTransferLine(const ShortString<10>& description, double amount) {
    const std::string d = description.Str();
    if (d.empty()) return amount == 0;
    return d == "UI/WF/SWF" || d == "TDI" || d == "FLI";
}

}  // namespace

int NewJerseyIndex() { return StateIndexOf("NJ") + 1; }

std::string WR30Name(std::string_view last, std::string_view suffix, std::string_view first) {
    return UpperCase(" " + std::string(last) + " " + std::string(suffix) + " " +
                     std::string(first));
}

FormNJ927::FormNJ927(TFrmDataModule& dm) : dm_(dm) {
    Open();
    Calculate();
}

void FormNJ927::Open() {
    const CompanyRec& c = dm_.Company;
    const int nj = NewJerseyIndex();
    BuildEmployeeIndex(dm_);
    const int remembered = dm_.RSEmployee.CurrentRecord();
    std::vector<int> order;
    for (const RecIndexData& entry : dm_.EmployeeIndex) order.push_back(entry.Index + 1);
    if (order.empty())
        for (int n = 1; n <= dm_.RSEmployee.LastRecord(); ++n) order.push_back(n);

    // The New Jersey employees' pay history by month of the quarter, for lines 1 to 3 and 7.
    const std::vector<int> monthOfSlot = QuarterMonthOfSlots(c);
    std::array<double, 4> monthTax{};
    std::vector<int> paidInSlot(monthOfSlot.size(), 0);
    double njQuarterTax = 0;
    for (int record : order) {
        dm_.RSEmployee.SetCurrentRecord(record);
        dm_.RSEmployee.GetRec();
        EmployeeRec e = dm_.Employee;
        if (e.StateIndex != nj) continue;
        for (std::size_t slot = 1; slot < monthOfSlot.size(); ++slot) {
            if (monthOfSlot[slot] == 0) continue;
            monthTax[monthOfSlot[slot]] += e.HistStateTax(static_cast<int>(slot));
            if (e.HistGrossWages(static_cast<int>(slot)) > 0) ++paidInSlot[slot];
        }
        if (e.GrossWages.Qtd == 0) continue;
        RecomputeTotals(e, PeriodColumn::Mtd, c.IncludeTips);
        WR30Row row;
        row.record = record;
        row.ssn = e.SocSecNum.Str();
        row.name = WR30Name(e.LastName.Str(), e.Suffix.Str(), e.FirstName.Str());
        double wages = e.GrossWages.Qtd - e.FringeBen.Qtd;
        if (!c.IncludeTips) wages += e.Tips.Qtd;
        for (int k = 1; k <= 5; ++k)
            if (e.UserTaxExempt(k)) wages -= UserField(e, k).Qtd;
        row.wages = RoundCents(wages);
        row.baseWeeks = TwoDigitWeeks(e.BaseWeeks);
        rows_.push_back(std::move(row));
        f_.gitWages += e.StateEarning.Qtd;
        f_.taxableWagesUIWF += e.UnempEarning.Qtd;
        f_.taxableWagesDIEmployer += e.DICompWages.Qtd;
        employerDITotal_ += e.DICompWages.Qtd;
        f_.taxableWagesDIWorker += e.DisbEarnings.Qtd;
        workerDITotal_ += e.DisbEarnings.Qtd;
        f_.payment += e.UnempTax.Qtd + e.UnempLib.Qtd + e.DisbTax.Qtd + e.DisbLib.Qtd;
        njQuarterTax += e.StateTax.Qtd;
    }
    dm_.RSEmployee.SetCurrentRecord(remembered);
    dm_.RSEmployee.GetRec();
    f_.gitWages = RoundCents(f_.gitWages);
    f_.taxableWagesUIWF = RoundCents(f_.taxableWagesUIWF);
    f_.taxableWagesDIEmployer = RoundCents(f_.taxableWagesDIEmployer);
    f_.taxableWagesDIWorker = RoundCents(f_.taxableWagesDIWorker);
    f_.payment = RoundCents(f_.payment);

    f_.stateId = c.StateID2(nj).Str();
    const int quarter = std::clamp<int>(c.CurrentQuarter, 0, 4);
    f_.qtrYear = std::to_string(c.CurrentQuarter) + "/2020";
    f_.compName = UpperCase(c.Name.Str());
    f_.quarterEnding = c.QuarterEndDate.Str();
    f_.reportDue = kReportDue[quarter];
    std::array<int, 4> monthPaid{};
    for (std::size_t slot = 1; slot < monthOfSlot.size(); ++slot)
        if (monthOfSlot[slot] != 0)
            monthPaid[monthOfSlot[slot]] = std::max(monthPaid[monthOfSlot[slot]], paidInSlot[slot]);
    LoadMonths(njQuarterTax, monthTax, monthPaid);
    f_.diPlanEmployer = f_.diPlanWorker = f_.fliPlan = "S";
    f_.uiRate = Rate((c.UnempTaxRate(nj) + nj::kWorkerUIShare) / 100);
}

// The company's monthly figures count every employee, of whatever state. The New Jersey
// employees' own months come from their pay history when it holds the whole quarter (its
// periods add to their quarter's tax); otherwise the company's figures stay, with a warning
// when they do not add to the New Jersey employees' tax.
void FormNJ927::LoadMonths(double njQuarterTax, const std::array<double, 4>& tax,
                           const std::array<int, 4>& paid) {
    const CompanyRec& c = dm_.Company;
    const double quarterTax = RoundCents(njQuarterTax);
    if (RoundCents(tax[1] + tax[2] + tax[3]) == quarterTax) {
        for (int m = 1; m <= 3; ++m) {
            f_.gitMonth[m] = RoundCents(tax[m]);
            f_.month[m] = std::to_string(paid[m]);
        }
        return;
    }
    for (int m = 1; m <= 3; ++m) {
        f_.gitMonth[m] = RoundCents(c.StateTaxByMonth(m));
        f_.month[m] = std::to_string(c.EmployeesPaid(m));
    }
    const double months = RoundCents(f_.gitMonth[1] + f_.gitMonth[2] + f_.gitMonth[3]);
    if (months != quarterTax)
        monthsWarning_ = "The gross income tax withheld by month (" + Money(months) +
                         ") does not add up to the tax withheld from the New Jersey employees "
                         "this quarter (" + Money(quarterTax) +
                         ").~Correct lines 1 to 3 and the worker counts of line 7 before "
                         "printing.";
}

int FormNJ927::RowCount() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const WR30Row& r) {
        return RoundCents(r.wages) != 0;
    }));
}

void FormNJ927::Calculate() {
    // Twice, so that a payment taken from the balance follows the balance just computed.
    CalculateOnce();
    CalculateOnce();
}

void FormNJ927::CalculateOnce() {
    NJ927Fields& f = f_;
    double gross = 0;
    for (const WR30Row& r : rows_) gross += r.wages;
    f.grossWages = RoundCents(gross);
    f.totalGit = RoundCents(f.gitMonth[1] + f.gitMonth[2] + f.gitMonth[3]);
    if (f.gitPaid > f.totalGit) {
        f.gitOverPaid = RoundCents(f.gitPaid - f.totalGit);
        f.gitBalDue = 0;
    } else {
        f.gitBalDue = RoundCents(f.totalGit - f.gitPaid);
        f.gitOverPaid = 0;
        f.refund = f.credit = false;
    }
    f.gitPayment = f.gitBalDue;
    f.excessEmployerWages = RoundCents(f.grossWages - f.taxableWagesUIWF);
    f.excessWorkerWages = RoundCents(f.grossWages - f.taxableWagesDIWorker);
    if (IsPlan(f.diPlanEmployer, 'S')) {
        f.diEmployerRate = Rate(dm_.Company.DisbTaxRate(NewJerseyIndex()) / 100);
        f.diWorkerRate = nj::kWorkerDIRate;
        f.taxableWagesDIEmployer = RoundCents(employerDITotal_);
        f.taxableWagesDIWorker = RoundCents(workerDITotal_);
    } else if (IsPlan(f.diPlanEmployer, 'P') || IsPlan(f.diPlanEmployer, 'N')) {
        f.diEmployerRate = f.diWorkerRate = 0;
        f.excessWorkerWages = 0;
        f.taxableWagesDIEmployer = f.taxableWagesDIWorker = 0;
        f.payment = f.balanceDue;
    }
    f.uiTax = RoundCents(f.taxableWagesUIWF * f.uiRate);
    f.diEmployerTax = RoundCents(f.taxableWagesDIEmployer * f.diEmployerRate);
    f.diWorkerTax = RoundCents(f.taxableWagesDIWorker * f.diWorkerRate);
    // Family leave insurance is owed on the worker disability wages, whatever the plan: every
    // worker's wages up to the worker base.
    f.fliRate = nj::kFLIRate;
    f.taxableWagesFLI = RoundCents(workerDITotal_);
    f.fliTax = RoundCents(f.taxableWagesFLI * f.fliRate);
    const double contributions = f.uiTax + f.diEmployerTax + f.diWorkerTax + f.fliTax;
    f.balanceDue = f.payments >= contributions ? 0 : RoundCents(contributions - f.payments);
    if (IsPlan(f.diPlanEmployer, 'S')) f.privatePlanDI.clear();
    f.diPlanWorker = f.diPlanEmployer;
    f.balanceDue1 = f.gitBalDue;
    f.balanceDue2 = f.balanceDue;
    f.amountToPay1 = f.gitPayment;
    f.amountToPay2 = f.payment;
    f.grandTotal1 = RoundCents(f.gitBalDue + f.balanceDue);
    f.grandTotal2 = RoundCents(f.gitPayment + f.payment);
}

void FormNJ927::SetRefund(bool checked) {
    if (!RefundCreditEnabled()) return;
    f_.refund = checked;
    if (checked) f_.credit = false;
}

void FormNJ927::SetCredit(bool checked) {
    if (!RefundCreditEnabled()) return;
    f_.credit = checked;
    if (checked) f_.refund = false;
}

std::optional<std::string> FormNJ927::SetBaseWeeks(std::size_t row, std::string_view text) {
    std::string weeks = DigitsOnly(text, 2);
    std::optional<std::string> message;
    if (CountOf(weeks) > 14) {
        weeks = "14";
        message = "Base Weeks cannot exceed 14";
    }
    rows_.at(row).baseWeeks = weeks;
    return message;
}

bool FormNJ927::PrintEnabled() const {
    return f_.gitWages != 0 && dm_.Company.PeriodReady;
}

std::optional<NJFieldError> FormNJ927::Check() const {
    const NJ927Fields& f = f_;
    if (RoundCents(f.gitOverPaid) > 0.99 && !f.refund && !f.credit)
        return NJFieldError{"Refund",
                            "When there is an overpayment on line 5, You must check the Refund "
                            "or Credit box."};
    if (f.diPlanEmployer.find_first_not_of(' ') == std::string::npos)
        return NJFieldError{"DIPlanEmployer",
                            "The Disability Plan Type line 12 must not be blank."};
    if (!IsPlan(f.diPlanEmployer, 'P')) return std::nullopt;
    const int n = CountOf(f.privatePlanDI);
    if (n == 0)
        return NJFieldError{"PrivatePlanDI",
                            "When the Disability Plan Type line 12 is coded as \"P\". Line 22 "
                            "must be completed."};
    const int m1 = CountOf(f.month[1]), m2 = CountOf(f.month[2]), m3 = CountOf(f.month[3]);
    if (m1 != 0 && m2 == 0 && m3 == 0 && n > m1)
        return NJFieldError{"PrivatePlanDI", "Line 22 cannot be greater than line 7 Month1"};
    if (m1 != 0 && m2 != 0 && m3 == 0 && n > m2)
        return NJFieldError{"PrivatePlanDI", "Line 22 cannot be greater than line 7 Month2"};
    if (m1 != 0 && m2 != 0 && m3 != 0 && n > m3)
        return NJFieldError{"PrivatePlanDI", "Line 22 cannot be greater than line 7 Month3"};
    return std::nullopt;
}

std::vector<FormPage> FormNJ927::PrintPages(bool maskSsn) {
    Calculate();
    if (Check()) return {};
    const NJ927Fields& f = f_;
    FormPage form;
    form.templateName = "FormNJ927";
    form.Set("StateID", f.stateId);
    form.Set("QtrYear", f.qtrYear);
    form.Set("CompName", f.compName);
    form.Set("QuarterEnding", f.quarterEnding);
    form.Set("ReportDue", f.reportDue);
    for (int m = 1; m <= 3; ++m) {
        form.Set("GITMonth" + std::to_string(m), Money(f.gitMonth[m]));
        form.Set("Month" + std::to_string(m), f.month[m]);
    }
    form.Set("DIPlan", f.diPlanEmployer);
    form.Set("FLIPlan", f.fliPlan);
    form.Set("MaxTaxableEmployerWages", std::string(nj::kEmployerWageBase));
    form.Set("MaxTaxableWorkerWages", std::string(nj::kWorkerWageBase));
    form.Mark("Refund", f.refund);
    form.Mark("Credit", f.credit);
    form.Set("PrivatePlanDI", IsPlan(f.diPlanEmployer, 'S') ? "N/A" : f.privatePlanDI);
    form.Set("PrivatePlanFLI", IsPlan(f.fliPlan, 'S') ? "N/A" : f.privatePlanFLI);
    const std::pair<const char*, double> rates[] = {{"UIRate", f.uiRate},
                                                    {"DIEmployerRate", f.diEmployerRate},
                                                    {"DIWorkerRate", f.diWorkerRate},
                                                    {"FLIRate", f.fliRate}};
    for (const auto& [name, rate] : rates) form.Set(name, FormatFloat("0.000000", rate));
    const std::pair<const char*, double> money[] = {
        {"GITWages", f.gitWages},
        {"TotalGIT", f.totalGit},
        {"GITPaid", f.gitPaid},
        {"GITBalDue", f.gitBalDue},
        {"GITOverPaid", f.gitOverPaid},
        {"GITPayment", f.gitPayment},
        {"GrossWages", f.grossWages},
        {"ExcessEmployerWages", f.excessEmployerWages},
        {"ExcessWorkerWages", f.excessWorkerWages},
        {"TaxableWagesUIWF", f.taxableWagesUIWF},
        {"TaxableWagesDIEmployer", f.taxableWagesDIEmployer},
        {"TaxableWagesDIWorker", f.taxableWagesDIWorker},
        {"TaxableWagesFLI", f.taxableWagesFLI},
        {"UITax", f.uiTax},
        {"DIEmployerTax", f.diEmployerTax},
        {"DIWorkerTax", f.diWorkerTax},
        {"FLITax", f.fliTax},
        {"Payments", f.payments},
        {"BalanceDue", f.balanceDue},
        {"Payment", f.payment},
        {"BalanceDue1", f.balanceDue1},
        {"BalanceDue2", f.balanceDue2},
        {"GrandTotal1", f.grandTotal1},
        {"AmountToPay1", f.amountToPay1},
        {"AmountToPay2", f.amountToPay2},
        {"GrandTotal2", f.grandTotal2}};
    for (const auto& [name, amount] : money) form.Set(name, Money(amount));
    std::vector<FormPage> pages{std::move(form)};

    std::vector<const WR30Row*> printed;
    for (const WR30Row& r : rows_)
        if (RoundCents(r.wages) != 0) printed.push_back(&r);
    const int total = static_cast<int>(printed.size());
    const int pageTotal = std::max(1, (total + nj::kWR30RowsPerPage - 1) / nj::kWR30RowsPerPage);
    for (int page = 1; page <= pageTotal; ++page) {
        FormPage wr30;
        wr30.templateName = "FormWR30";
        wr30.Set("PageCount",
                 "Page " + std::to_string(page) + " of " + std::to_string(pageTotal));
        wr30.Set("EFIN", f.stateId);
        wr30.Set("QtrYear", f.qtrYear);
        wr30.Set("CompName", f.compName);
        wr30.Set("TotalWages", FormatFloat("$,0.00", f.grossWages));
        wr30.Set("TotalEmps", std::to_string(total));
        const int first = (page - 1) * nj::kWR30RowsPerPage;
        for (int r = 1; r <= nj::kWR30RowsPerPage && first + r <= total; ++r) {
            const WR30Row& row = *printed[first + r - 1];
            const std::string n = std::to_string(r);
            wr30.Set("SSN" + n, maskSsn ? MaskedSSN(row.ssn)
                                        : (IsValidSSN(row.ssn) ? row.ssn : std::string()));
            wr30.Set("Name" + n, row.name);
            wr30.Set("WagesPaid" + n, Money(row.wages));
            wr30.Set("BaseWeeks" + n, row.baseWeeks);
        }
        pages.push_back(std::move(wr30));
    }
    return pages;
}

int FormNJ927::TransferToW2(const std::function<bool(int employees)>& replaceUserEntries) {
    dm_.RequireWritable();
    const int nj = NewJerseyIndex();
    const bool statePlan = !IsPlan(f_.diPlanEmployer, 'P') && !IsPlan(f_.diPlanEmployer, 'N');
    const int remembered = dm_.RSEmployee.CurrentRecord();
    const int last = dm_.RSEmployee.LastRecord();

    auto userEntries = [](const EmployeeRec& e) {
        return !IsTransferLine(e.FW2Box14Desc1, e.FW2Box14Amt1) ||
               !IsTransferLine(e.FW2Box14Desc2, e.FW2Box14Amt2) ||
               !IsTransferLine(e.FW2Box14Desc3, e.FW2Box14Amt3);
    };
    int holding = 0;
    for (int n = 1; n <= last; ++n) {
        dm_.RSEmployee.SetCurrentRecord(n);
        dm_.RSEmployee.GetRec();
        if (dm_.Employee.StateIndex == nj && userEntries(dm_.Employee)) ++holding;
    }
    const bool replace = holding == 0 || (replaceUserEntries && replaceUserEntries(holding));

    int written = 0;
    for (int n = 1; n <= last; ++n) {
        dm_.RSEmployee.SetCurrentRecord(n);
        dm_.RSEmployee.GetRec();
        EmployeeRec& e = dm_.Employee;
        if (e.StateIndex != nj || (!replace && userEntries(e))) continue;
        const double fli = nj::kFLIRate * e.DisbEarnings.Ytd;
        const double di = e.DisbTax.Ytd - fli;
        std::vector<std::pair<const char*, double>> lines{{"UI/WF/SWF", e.UnempTax.Ytd}};
        if (statePlan) lines.emplace_back("TDI", di);
        lines.emplace_back("FLI", fli);
        std::erase_if(lines, [](const auto& line) { return RoundCents(line.second) == 0; });
        ShortString<10>* descriptions[] = {&e.FW2Box14Desc1, &e.FW2Box14Desc2, &e.FW2Box14Desc3};
        double* amounts[] = {&e.FW2Box14Amt1, &e.FW2Box14Amt2, &e.FW2Box14Amt3};
        for (std::size_t i = 0; i < 3; ++i) {
            *descriptions[i] = i < lines.size() ? lines[i].first : "";
            *amounts[i] = i < lines.size() ? RoundCents(lines[i].second) : 0;
        }
        dm_.RSEmployee.PostRec();
        ++written;
    }
    dm_.RSEmployee.SetCurrentRecord(remembered);
    dm_.RSEmployee.GetRec();
    return written;
}

std::optional<std::string> FormNJ927::Enter(std::string_view name, std::string_view value) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    const auto amount = [&](double& field, bool allowMinus) -> std::optional<std::string> {
        const auto parsed = ParseFormAmount(value);
        if (!parsed) return "\"" + std::string(value) + "\" is not an amount.";
        if (!allowMinus && *parsed < 0) return quoted + " takes no minus sign.";
        field = *parsed;
        return std::nullopt;
    };
    const auto count = [&](std::string& field) -> std::optional<std::string> {
        if (value.size() > 5 || DigitsOnly(value, 5).size() != value.size())
            return quoted + " takes at most 5 digits.";
        field = std::string(value);
        return std::nullopt;
    };
    std::optional<std::string> refused;
    if (const int m = NumberAfter(name, "GITMonth"); m >= 1 && m <= 3) {
        refused = amount(f_.gitMonth[m], true);
    } else if (const int w = NumberAfter(name, "Month"); w >= 1 && w <= 3 && name.size() == 6) {
        refused = count(f_.month[w]);
    } else if (name == "GITPaid") {
        refused = amount(f_.gitPaid, false);
    } else if (name == "Payments") {
        refused = amount(f_.payments, false);
    } else if (name == "Payment") {
        refused = amount(f_.payment, false);
    } else if (name == "PrivatePlanDI") {
        refused = count(f_.privatePlanDI);
    } else if (name == "DIPlanEmployer") {
        const std::string plan = PlanOf(value);
        if (plan.size() > 1 || (plan.size() == 1 && std::string_view("PSCN").find(plan) ==
                                                        std::string_view::npos))
            return quoted + " takes one of P, S, C or N.";
        f_.diPlanEmployer = plan;
    } else if (name == "Refund" || name == "Credit") {
        if (value != "X" && !value.empty()) return quoted + " takes X (checked) or an empty value.";
        if (!RefundCreditEnabled()) return quoted + " is checked only for an overpayment.";
        name == "Refund" ? SetRefund(value == "X") : SetCredit(value == "X");
    } else if (const int r = NumberAfter(name, "Wages"); r >= 1 && r <= static_cast<int>(rows_.size())) {
        refused = amount(rows_[r - 1].wages, false);
    } else if (const int b = NumberAfter(name, "BaseWeeks"); b >= 1 && b <= static_cast<int>(rows_.size())) {
        if (DigitsOnly(value, value.size()).size() != value.size())
            return quoted + " takes digits only.";
        // Too many weeks are told and corrected, not refused.
        if (const auto corrected = SetBaseWeeks(b - 1, value)) ShowError(*corrected);
    } else {
        return quoted + " is not an entered field of this form.";
    }
    if (!refused) Calculate();
    return refused;
}

}  // namespace ww
