#pragma once

#include <cstdint>

namespace ww {

class TFrmDataModule;

// A period's hours from weekly standard hours at a pay frequency (1 weekly .. 4 monthly),
// not rounded; 0 for any other frequency.
double StandardHours(double weeklyHours, std::uint8_t payFrequency);

// The Automatic command: after the user's confirmation every employee eligible for the active
// period gets the next check number, standard hours where none were entered, and the whole
// calculation, and is saved. False when the user cancelled.
bool AutomaticProcessing(TFrmDataModule& dm);

// The Cancel command: after the user's confirmation the current column is cleared and the pay
// period is no longer active. False when the user did not confirm.
bool CancelPayroll(TFrmDataModule& dm);

}  // namespace ww
