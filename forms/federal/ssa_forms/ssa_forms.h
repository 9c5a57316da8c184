#pragma once

#include <string>
#include <vector>

#include "reports/output/report_document.h"

namespace ww {

class SettingsStore;
class TFrmDataModule;
struct FormPage;

// Copy A of Form W-2 and Form W-3 printed straight onto the red forms of the Social Security
// Administration: text alone, in 12-point Courier New, at fixed places on the form.

// How far the print is moved on each form, in inches: positive down and to the right. Kept
// under "SSAInfo" in the settings.
struct SsaOffsets {
    double w2Vertical = 0, w2Horizontal = 0, w3Vertical = 0, w3Horizontal = 0;
    bool operator==(const SsaOffsets&) const = default;
};
SsaOffsets LoadSsaOffsets(const SettingsStore& settings);
void SaveSsaOffsets(SettingsStore& settings, const SsaOffsets& offsets);

// An offset as typed: one whole digit and six decimals at most, negatives allowed.
inline constexpr int kSsaOffsetDigits = 1, kSsaOffsetDecimals = 6;

// Two W-2s on a sheet, the second 5.5 inches below the first.
inline constexpr double kSsaW2Tops[] = {0.47, 5.97};
inline constexpr double kSsaFormLeft = 0.5;
inline constexpr double kSsaFontSize = 12;
inline constexpr const char* kSsaFont = "Courier New";

int SsaW2SheetCount(int employees);
// The notice before printing: how many red sheets to load.
std::string SsaW2LoadNotice(int employees);
inline constexpr const char* kSsaW3LoadNotice =
    "Make sure your printer is loaded with~1 sheet of Form W-3 SSA copy";

// The employees' record numbers in the alphabetical order of the employee list (last name,
// then first name).
std::vector<int> EmployeeNumbersByName(TFrmDataModule& dm);

// The sheets of every employee's W-2 as it prints on Copy A: two to a sheet in the order of the
// employee list, the full social security number, the offsets added to every position; the
// empty second form of an odd count is marked void. The employees are read one at a time.
ReportDocument SsaW2Sheets(TFrmDataModule& dm, double vertical, double horizontal);
// The W-3's sheet from the page the W-3 prints on paper (its parameters).
ReportDocument SsaW3Sheet(const FormPage& w3, double vertical, double horizontal);

}  // namespace ww
