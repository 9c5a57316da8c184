#pragma once

#include <string_view>

namespace ww {

enum class FormCopy { Filing, File };
enum class W2CopyType { Employee = 0, Employer = 1, StateFiling = 2, SsaLaser = 3 };

// The choices of the form-copy and W-2 copy type dialogs, kept in memory while the program
// runs (never stored); each dialog starts from the last choice.
struct PrintChoices {
    FormCopy formCopy = FormCopy::Filing;
    W2CopyType w2CopyType = W2CopyType::Employee;
    bool maskSsn = true;  // set again each time the W-2 copy type dialog opens
};

// The choices of this run of the program.
inline PrintChoices& SessionPrintChoices() {
    static PrintChoices choices;
    return choices;
}

inline constexpr std::string_view kFileCopyText = "FILE COPY — KEEP FOR YOUR RECORDS";
inline constexpr std::string_view kClientCopyText = "CLIENT COPY — DO NOT FILE";

// The `FormCopy` parameter of a template page: empty on a filing copy; the Schedule A page of
// Form 940 carries its own text.
inline std::string_view FormCopyText(FormCopy copy, bool scheduleA = false) {
    if (copy == FormCopy::Filing) return {};
    return scheduleA ? kClientCopyText : kFileCopyText;
}

}  // namespace ww
