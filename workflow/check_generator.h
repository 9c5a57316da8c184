#pragma once

#include <string>

#include "common/field_error.h"
#include "store/company_rec.h"

namespace ww {

class TFrmDataModule;

// The fields of the check generator dialog, as shown.
struct CheckGeneratorFields {
    bool GenerateChk = false;
    std::string BankName;
    std::string BankAddress1;
    std::string BankAddress2;
    std::string BankFraction;
    std::string BankRtn;
    std::string AccountNum;
    std::string StartChkNum;
    int CheckPosition = -1;  // 0 top, 1 middle, 2 bottom; -1 when no button is chosen
    int ChkNumPos = 0;       // 1 before the routing number, 2 after the account number; 0 none
    bool PrintStub = false;
};

// The dialog's fields from the company record: a check position other than middle or bottom
// shows as top, a check number position other than 2 as the first.
CheckGeneratorFields CheckGeneratorFieldsOf(const CompanyRec& company);

// The checks of the Process button in their order; the first failure names its field (none
// for the two button groups).
FieldCheck CheckCheckGenerator(const CheckGeneratorFields& fields);

// Copies the fields into the company record, texts cut to their widths; the generator is on.
void StoreCheckGenerator(const CheckGeneratorFields& fields, CompanyRec& company);

// "Payroll Check Generator Setup" apart from its window. Only Process stores anything while
// the activation box is checked; closing with the box cleared switches the generator off.
// Opening refuses a browse-only client.
class CheckGeneratorSetup {
public:
    explicit CheckGeneratorSetup(TFrmDataModule& dm);

    CheckGeneratorFields Fields;

    // The data fields and Process follow the activation box.
    bool DataEnabled() const { return Fields.GenerateChk; }
    // Test is available only after a successful Process with no change since.
    bool TestEnabled() const { return processed_; }
    // "&Done" after a successful Process, "&Cancel" otherwise.
    const char* CloseCaption() const { return processed_ ? "&Done" : "&Cancel"; }

    // The activation box was clicked to `checked`.
    void ActivationClicked(bool checked);
    // A text field, a position button or the stub box changed.
    void Changed() { processed_ = false; }

    // The checks (a failure is shown and its field returned), then the fields into the company
    // record, which is saved.
    FieldCheck Process();

    // Prints the sample check with the stored settings through the report output.
    void Test();

    // Cancel, Done, Esc or the window's close button.
    void Close();

private:
    TFrmDataModule& dm_;
    bool processed_ = false;
};

}  // namespace ww
