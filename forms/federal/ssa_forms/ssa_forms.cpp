#include "forms/federal/ssa_forms/ssa_forms.h"

#include <algorithm>
#include <charconv>

#include "common/settings_store.h"
#include "forms/federal/form_w2/form_w2.h"
#include "forms/form_page.h"
#include "store/data_module.h"
#include "store/employee_index.h"

namespace ww {
namespace {

constexpr const char* kKey = "SSAInfo";

double ReadOffset(const SettingsStore& settings, const char* name) {
    const std::string text = settings.ReadString(kKey, name);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void WriteOffset(SettingsStore& settings, const char* name, double value) {
    char text[32];
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, kSsaOffsetDecimals);
    settings.Write(kKey, name, std::string_view(text, ec == std::errc() ? end - text : 0));
}

// Where a parameter prints on its red form: inches from the form's top left, the text's
// baseline; a right-aligned text ends at x.
struct Spot {
    const char* name;
    double x, y;
    TextAlign align = TextAlign::Left;
};
constexpr TextAlign R = TextAlign::Right;

// Copy A of Form W-2: the employee and employer on the left, the amounts in two columns on the
// right, boxes 12 to 14 below them, the state and local lines at the foot.
constexpr Spot kW2Spots[] = {
    {"Void", 1.95, 0.30},        {"Boxa", 2.60, 0.30},
    {"Boxb", 0.10, 0.63},        {"Box1", 5.15, 0.63, R},     {"Box2", 7.40, 0.63, R},
    {"Boxc1", 0.10, 0.97},       {"Boxc2", 0.10, 1.14},       {"Boxc3", 0.10, 1.31},
    {"Boxc4", 0.10, 1.48},       {"Box3", 5.15, 0.97, R},     {"Box4", 7.40, 0.97, R},
    {"Box5", 5.15, 1.30, R},     {"Box6", 7.40, 1.30, R},     {"Box7", 5.15, 1.63, R},
    {"Box8", 7.40, 1.63, R},     {"Boxd", 0.10, 1.97},        {"Box9", 5.15, 1.97, R},
    {"Box10", 7.40, 1.97, R},    {"Boxe1", 0.10, 2.30},       {"Boxe2", 1.50, 2.30},
    {"Boxe3", 3.10, 2.30},       {"Box11", 5.15, 2.30, R},    {"Box12a1", 5.45, 2.30},
    {"Box12a2", 7.40, 2.30, R},  {"Boxf1", 0.10, 2.80},       {"Boxf2", 0.10, 2.97},
    {"Box13a", 3.95, 2.75},      {"Box13b", 4.45, 2.75},      {"Box13c", 4.95, 2.75},
    {"Box12b1", 5.45, 2.63},     {"Box12b2", 7.40, 2.63, R},  {"Box12c1", 5.45, 2.97},
    {"Box12c2", 7.40, 2.97, R},  {"Box12d1", 5.45, 3.30},     {"Box12d2", 7.40, 3.30, R},
    {"Box14a1", 3.65, 3.10},     {"Box14a2", 5.25, 3.10, R},  {"Box14b1", 3.65, 3.27},
    {"Box14b2", 5.25, 3.27, R},  {"Box14c1", 3.65, 3.44},     {"Box14c2", 5.25, 3.44, R},
    {"Box15a1", 0.10, 3.80},     {"Box15a2", 0.45, 3.80},     {"Box16a", 3.00, 3.80, R},
    {"Box17a", 4.10, 3.80, R},   {"Box18a", 5.25, 3.80, R},   {"Box19a", 6.35, 3.80, R},
    {"Box20a", 6.45, 3.80},      {"Box15b1", 0.10, 4.13},     {"Box15b2", 0.45, 4.13},
    {"Box16b", 3.00, 4.13, R},   {"Box17b", 4.10, 4.13, R},   {"Box18b", 5.25, 4.13, R},
    {"Box19b", 6.35, 4.13, R},   {"Box20b", 6.45, 4.13},
};

// Form W-3: the kinds of payer and employer as marks in their rows, the employer on the left,
// the totals in two columns on the right, contact and signature at the foot.
constexpr Spot kW3Spots[] = {
    {"Boxa", 0.90, 0.30},          {"Boxb1", 0.55, 0.70},     {"Boxb2", 1.05, 0.70},
    {"Boxb3", 1.55, 0.70},         {"Boxb4", 2.05, 0.70},     {"Boxb5", 0.55, 0.90},
    {"Boxb6", 1.05, 0.90},         {"Boxb7", 1.55, 0.90},     {"Boxb8", 0.55, 1.15},
    {"Boxb9", 1.25, 1.15},         {"Boxb10", 1.95, 1.15},    {"Boxb11", 0.55, 1.35},
    {"Boxb12", 1.25, 1.35},        {"Boxb13", 1.95, 1.35},    {"Box1", 5.15, 0.63, R},
    {"Box2", 7.40, 0.63, R},       {"Box3", 5.15, 0.97, R},   {"Box4", 7.40, 0.97, R},
    {"Box5", 5.15, 1.30, R},       {"Box6", 7.40, 1.30, R},   {"Boxc", 0.10, 1.63},
    {"Boxd", 1.60, 1.63},          {"Box7", 5.15, 1.63, R},   {"Box8", 7.40, 1.63, R},
    {"Boxe", 0.10, 1.97},          {"Box10", 7.40, 1.97, R},  {"Boxf1", 0.10, 2.30},
    {"Boxf2", 0.10, 2.47},         {"Box11", 5.15, 2.30, R},  {"Box12a", 7.40, 2.30, R},
    {"Boxg1", 0.10, 2.63},         {"Boxg2", 0.10, 2.80},     {"Box13", 3.85, 2.63},
    {"Box14", 5.15, 2.97, R},      {"Boxh", 0.10, 3.30},      {"Box15", 0.10, 3.63},
    {"EmployerStateID", 0.60, 3.63}, {"Box16", 3.90, 3.63, R}, {"Box17", 5.15, 3.63, R},
    {"Box18", 6.30, 3.63, R},      {"Box19", 7.40, 3.63, R},  {"ContactPerson", 0.10, 3.97},
    {"TelephoneNum", 3.85, 3.97},  {"FaxNum", 0.10, 4.30},    {"EmailAddress", 3.85, 4.30},
    {"Signature", 0.60, 4.90},     {"Title", 3.90, 4.90},     {"Date", 6.20, 4.90},
};

ReportDocument NewSheets() {
    ReportDocument document;
    document.SetFont(kSsaFont, kSsaFontSize);
    return document;
}

// The parameters of one form at its top, both offsets added to every position.
template <std::size_t N>
void PrintForm(ReportDocument& document, const Spot (&spots)[N], const FormPage& form, double top,
               double vertical, double horizontal) {
    for (const Spot& spot : spots) {
        const std::string text = form.Get(spot.name);
        if (text.empty()) continue;
        document.Print(spot.align, kSsaFormLeft + spot.x + horizontal, top + spot.y + vertical,
                       text);
    }
}

}  // namespace

SsaOffsets LoadSsaOffsets(const SettingsStore& settings) {
    return {ReadOffset(settings, "W2VO"), ReadOffset(settings, "W2HO"),
            ReadOffset(settings, "W3VO"), ReadOffset(settings, "W3HO")};
}

void SaveSsaOffsets(SettingsStore& settings, const SsaOffsets& offsets) {
    WriteOffset(settings, "W2VO", offsets.w2Vertical);
    WriteOffset(settings, "W2HO", offsets.w2Horizontal);
    WriteOffset(settings, "W3VO", offsets.w3Vertical);
    WriteOffset(settings, "W3HO", offsets.w3Horizontal);
}

int SsaW2SheetCount(int employees) { return (employees + 1) / 2; }

std::string SsaW2LoadNotice(int employees) {
    const int sheets = SsaW2SheetCount(employees);
    if (sheets <= 1) return "Make sure your printer is loaded with~1 sheet of Form W-2 SSA copy.";
    return "Make sure your printer is loaded with~" + std::to_string(sheets) +
           " sheets of Form W-2 SSA copy.";
}

std::vector<int> EmployeeNumbersByName(TFrmDataModule& dm) {
    BuildEmployeeIndex(dm);
    std::vector<int> numbers;
    numbers.reserve(dm.EmployeeIndex.size());
    for (const RecIndexData& entry : dm.EmployeeIndex) numbers.push_back(entry.Index + 1);
    return numbers;
}

ReportDocument SsaW2Sheets(TFrmDataModule& dm, double vertical, double horizontal) {
    const std::vector<int> numbers = EmployeeNumbersByName(dm);
    TRecordSet& set = dm.RSEmployee;
    // One employee at a time in the working copy, as its W-2 prints; none is saved.
    set.PushRec();
    ReportDocument document = NewSheets();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        set.SetCurrentRecord(numbers[i]);
        set.GetRec();
        ProposeDeferrals(dm.Employee);
        const std::size_t slot = i % 2;
        if (slot == 0 && i > 0) document.NewPage();
        FormPage form;
        AddW2(form, dm.Employee, dm.Company, W2CopyType::SsaLaser, false);
        PrintForm(document, kW2Spots, form, kSsaW2Tops[slot], vertical, horizontal);
    }
    set.PopRec();
    if (numbers.size() % 2 == 1) {
        FormPage empty;
        empty.Set("Void", "X");
        PrintForm(document, kW2Spots, empty, kSsaW2Tops[1], vertical, horizontal);
    }
    return document;
}

ReportDocument SsaW3Sheet(const FormPage& w3, double vertical, double horizontal) {
    ReportDocument document = NewSheets();
    PrintForm(document, kW3Spots, w3, kSsaW2Tops[0], vertical, horizontal);
    return document;
}

}  // namespace ww
