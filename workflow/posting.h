#pragma once

#include <functional>
#include <optional>

namespace ww {

class TFrmDataModule;

// The month and day of a posted pay date, for the month- and quarter-end reminder.
struct PostedPayDate {
    int month = 0;
    int day = 0;
};

// The Posting command. `confirm` shows the posting confirmation and tells whether the user
// chose to post. Then: a safety copy of the client into the Backup folder, the history slot
// (asking at the 65-period limit), the direct-deposit file, the liabilities, each employee's
// history, to-date totals, base weeks and W-2 entries, the next pay period and the clearing of
// the current column. Nothing when the user declines (also when asked about a net pay below zero) or a check refuses; a write that fails
// after the safety copy throws WwError saying that the copy holds the client as it was.
std::optional<PostedPayDate> PostPayroll(TFrmDataModule& dm, const std::function<bool()>& confirm);

}  // namespace ww
