#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "workflow/prior_periods_values.h"

namespace ww {

class TFrmDataModule;

// A text of a window's header, placed on a grid of lines and three columns: an optional label
// and its value. The window and its printed page place them alike.
struct SheetText {
    std::string name;  // the value's name in the window
    int line = 0;
    int column = 0;  // 0..2
    std::string label;
    std::string value;
    bool bold = false;
};

// One shown value line.
struct SheetLine {
    const HistLine* line;
    std::string caption;
    std::string value;
};

// What a prior-period window shows, on the screen and on its printed page.
struct HistSheet {
    std::string title;                 // the window's caption
    std::string heading;               // a large heading over everything; may be empty
    std::vector<std::string> centred;  // lines centred under it, the first in bold
    std::vector<SheetText> header;
    std::vector<SheetLine> lines;  // the shown lines of HistLines, in their order
};

inline constexpr std::string_view kPriorPeriodsTitle = "Prior Payroll Periods";
inline constexpr std::string_view kSummaryTitle = "Prior Payroll Periods Summary";
inline constexpr std::string_view kOtherPeriodsTitle = "Other Payroll Periods";
inline constexpr std::string_view kPayDateRangeText =
    "The pay date from cannot be~greater than the pay date to.";

enum class SlotMove { First, Prior, Next, Last };

// "Prior Payroll Periods": the stored amounts of one period for the data module's working
// employee. The window's navigator moves that employee; the selected period stays.
class PriorPeriods {
public:
    // Selects the last stored period.
    explicit PriorPeriods(const TFrmDataModule& dm);

    int SlotCount() const;
    int Slot() const { return slot_; }
    std::vector<std::string> PayDateEntries() const;
    // A slot outside 1..SlotCount is ignored.
    void SelectSlot(int slot);
    void Move(SlotMove move);
    bool CanMove(SlotMove move) const;
    // "&Other" needs at least two stored periods.
    bool OtherEnabled() const { return SlotCount() > 1; }
    HistSheet Sheet() const;

private:
    const TFrmDataModule& dm_;
    int slot_;
};

// "Prior Payroll Periods Summary": one stored period added up over every employee record.
HistSheet SummarySheet(TFrmDataModule& dm, int slot);

// "Other Payroll Periods": the working employee's stored periods added up over a range of pay
// dates chosen in a "from" and a "to" list.
class OtherPeriods {
public:
    enum class Opened { FromPriorPeriods, FromManualEntry };
    // From the prior-periods window the range is every stored period, from manual entry the
    // last one alone.
    OtherPeriods(const TFrmDataModule& dm, Opened opened);

    int SlotCount() const;
    std::vector<std::string> PayDateEntries() const;
    int From() const { return from_; }
    int To() const { return to_; }
    // A new choice in either list. Refused with kPayDateRangeText when the "from" pay date lies
    // after the "to" pay date; the range in effect then stays. Gives whether it was taken.
    bool SetFrom(int slot);
    bool SetTo(int slot);
    std::string ReportName() const;
    HistSheet Sheet() const;

private:
    bool SetRange(int from, int to);
    // The slots summed, lowest first, whichever way round the lists were chosen.
    int First() const;
    int Last() const;

    const TFrmDataModule& dm_;
    int from_;
    int to_;
};

}  // namespace ww
