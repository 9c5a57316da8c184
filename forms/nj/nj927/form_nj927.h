#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_page.h"

namespace ww {

class TFrmDataModule;

// The New Jersey contribution rates and wage bases the quarterly return prints.
namespace nj {
inline constexpr double kWorkerDIRate = 0.0026;
inline constexpr double kFLIRate = 0.0016;
inline constexpr double kWorkerUIShare = 0.425;  // percentage points added to the employer's rate
inline constexpr std::string_view kEmployerWageBase = "$35,300.00";
inline constexpr std::string_view kWorkerWageBase = "$134,900.00";
inline constexpr int kWR30RowsPerPage = 40;
}  // namespace nj

// The record number of New Jersey among the 54 jurisdictions.
int NewJerseyIndex();

// One line of the WR-30 wage list: an employee of New Jersey paid in the quarter.
struct WR30Row {
    int record = 0;  // the employee's record number
    std::string ssn, name;
    double wages = 0;
    std::string baseWeeks;  // two digits, at most "14"
};

// The upper return. Money is kept as its field shows it, in cents; rates to six decimals.
struct NJ927Fields {
    std::string stateId, compName, quarterEnding, qtrYear, reportDue;
    double gitMonth[4] = {};  // [1..3]
    double gitWages = 0, totalGit = 0, gitPaid = 0, gitBalDue = 0, gitOverPaid = 0;
    bool refund = false, credit = false;
    double gitPayment = 0;
    std::string month[4];  // [1..3] covered workers
    double grossWages = 0, excessEmployerWages = 0, excessWorkerWages = 0;
    double taxableWagesUIWF = 0, uiRate = 0, uiTax = 0;
    std::string diPlanEmployer = "S";
    double taxableWagesDIEmployer = 0, diEmployerRate = 0, diEmployerTax = 0;
    std::string diPlanWorker = "S";
    double taxableWagesDIWorker = 0, diWorkerRate = 0, diWorkerTax = 0;
    std::string fliPlan = "S";
    double taxableWagesFLI = 0, fliRate = 0, fliTax = 0;
    double payments = 0, balanceDue = 0, payment = 0;
    std::string privatePlanDI, privatePlanFLI;
    double balanceDue1 = 0, amountToPay1 = 0, balanceDue2 = 0, amountToPay2 = 0,
           grandTotal1 = 0, grandTotal2 = 0;
};

// A check that stops the print: the field to focus and the message.
struct NJFieldError {
    std::string field, message;
    bool operator==(const NJFieldError&) const = default;
};

// The NJ-927 and WR-30 worksheets of the current quarter, built from the quarter-to-date
// figures of the New Jersey employees each time they are opened; nothing but the Form W-2
// box 14 transfer is stored.
class FormNJ927 {
public:
    static constexpr std::string_view kTitle =
        "NJ State Employer's Quarterly Reports Forms NJ-927 and WR-30 Worksheets ";

    explicit FormNJ927(TFrmDataModule& dm);

    NJ927Fields& Fields() { return f_; }
    const NJ927Fields& Fields() const { return f_; }
    std::vector<WR30Row>& Rows() { return rows_; }
    const std::vector<WR30Row>& Rows() const { return rows_; }
    // The rows with wages that are not zero in cents.
    int RowCount() const;

    // When the monthly withholding could not be taken from the New Jersey employees' own pay
    // history and the company's monthly figures do not add to their tax of the quarter.
    const std::optional<std::string>& MonthsWarning() const { return monthsWarning_; }

    // The calculation, run after every change.
    void Calculate();
    bool RefundCreditEnabled() const { return f_.gitOverPaid != 0; }
    void SetRefund(bool checked);
    void SetCredit(bool checked);
    // A typed base-weeks value; above 14 it becomes "14" and the message is returned.
    std::optional<std::string> SetBaseWeeks(std::size_t row, std::string_view text);
    bool PrintEnabled() const;

    // The checks before printing, in order.
    std::optional<NJFieldError> Check() const;
    // Calculate, then the checks; the NJ-927 page and the WR-30 pages when they pass.
    std::vector<FormPage> PrintPages(bool maskSsn);

    // Copies the year's New Jersey contributions into box 14 of every New Jersey employee's
    // Form W-2. A line is written only for an amount that is not zero in cents; box 14 entries
    // of the user's own are replaced only when `replaceUserEntries` (asked once, with the number
    // of employees that hold them) agrees. Returns the number of employees written.
    int TransferToW2(const std::function<bool(int employees)>& replaceUserEntries);

    // An entry by its field name (GITMonth1, GITPaid, Refund, DIPlanEmployer, Wages<r>,
    // BaseWeeks<r>, ...); the refusal's text when the name is not an entered field or the
    // value does not fit.
    std::optional<std::string> Enter(std::string_view name, std::string_view value);

private:
    void Open();
    void LoadMonths(double njQuarterTax, const std::array<double, 4>& tax,
                    const std::array<int, 4>& paid);
    void CalculateOnce();

    TFrmDataModule& dm_;
    NJ927Fields f_;
    std::vector<WR30Row> rows_;
    double workerDITotal_ = 0, employerDITotal_ = 0;
    std::optional<std::string> monthsWarning_;
};

// The text of a WR-30 row's name: a blank, last name, a blank, suffix, a blank, first name,
// in upper case.
std::string WR30Name(std::string_view last, std::string_view suffix, std::string_view first);

}  // namespace ww
