#pragma once

#include <string>
#include <string_view>

namespace ww {

class SettingsStore;

inline constexpr std::string_view kFederalPaymentSite = "https://www.eftps.gov";

// The program-wide settings read at start-up and written back at exit.
struct ShellSettings {
    bool splashDisplay = true;
    std::string federalPaymentAddress;
    std::string statePaymentAddress;
    int scalingPct = 100;
};

// Creates the keys Splash, TaxPayments and Scaling with their defaults when missing, then reads
// them.
ShellSettings LoadShellSettings(SettingsStore& settings);
// Writes the payment addresses and the scaling back (the recent clients are saved beside).
void SaveShellSettings(SettingsStore& settings, const ShellSettings& values);

// Whether the check for a newer version is due before the pay period screen opens: 15 days
// after the last check, 5 days from 11/25/2020 to 12/16/2020. A missing key is created with
// today; when due, today is stored as the last check.
bool UpdateCheckDue(SettingsStore& settings, std::string_view today);

}  // namespace ww
