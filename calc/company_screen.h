#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/field_error.h"
#include "store/record_navigator.h"

namespace ww {

class TFrmDataModule;
struct CompanyRec;

// The state payment address filled in for a New Jersey company that has none.
inline constexpr std::string_view kNJFilingSite = "https://www.state.nj.us/treasury/revenue/";

// The company screen apart from its controls. It edits the working company record directly:
// the view stores its controls there (the per-jurisdiction fields into element CurrentState)
// before each check, and shows them from there.
class CompanyScreen {
public:
    explicit CompanyScreen(TFrmDataModule& dm) : dm_(dm) {}

    // The company file is held by another program instance: shown, never written.
    bool BrowseOnly() const;
    // "Company Data", with the browse-only note.
    std::string Caption() const;

    // On opening: a CurrentState outside 1..54 (a damaged record) becomes 1.
    void Open();

    // The state payment address to show on opening: the New Jersey filing site when `address`
    // is blank and the company's jurisdiction is NJ, else `address`.
    std::string StatePaymentAddress(std::string_view address) const;
    // The field that gets the focus on opening: "UnempMaxWage" when the jurisdiction has no
    // unemployment wage base, else "TradeName" when the record is incomplete, else none.
    std::string OpeningFocus() const;
    // The NJ rate change command is offered only while the jurisdiction is NJ.
    bool NJCommandVisible() const;
    // The state code of CurrentState.
    std::string CurrentStateCode() const;
    // First and Prior are disabled on jurisdiction 1, Next and Last on 54; List always enabled.
    bool ButtonEnabled(TNavigationButtons button) const;

    // The state section of the jurisdiction shown: no rates or wage bases without its ID.
    FieldCheck StateCheck() const;
    // A navigator button: the state check (none when browse only), then CurrentState moves (List asks `chooseState`
    // for a 0-based position, -1 for none). Disabled buttons do nothing.
    FieldCheck Move(TNavigationButtons button, const std::function<int()>& chooseState);

    // The company's State was chosen: while nothing is entered for the jurisdiction shown
    // (a new client shows its first one, AK), the state section moves to the chosen state.
    // True when CurrentState moved.
    bool FollowCompanyState(std::string_view code);

    // The screen check, in order; the first failure.
    FieldCheck Check() const;
    // Closing: the check; when it passes the second address line is rebuilt, the record is
    // written and every employee's gross and net pay are recomputed in all four columns.
    // Browse only: nothing is checked or written.
    FieldCheck Close();

private:
    TFrmDataModule& dm_;
};

// The company's second address line: "City State Zip", or for a foreign address
// "Country Province PostalCode".
std::string CompanySecondLine(const CompanyRec& company);

// Recomputes the derived totals of every employee from Cur through Ytd with the company's
// IncludeTips and writes each record; the current employee is read again afterwards.
void RecomputeAllEmployees(TFrmDataModule& dm);

}  // namespace ww
