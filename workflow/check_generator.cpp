#include "workflow/check_generator.h"

#include "common/message.h"
#include "common/parsers.h"
#include "common/validators.h"
#include "store/data_module.h"
#include "workflow/check_generator_test_print.h"

namespace ww {

CheckGeneratorFields CheckGeneratorFieldsOf(const CompanyRec& c) {
    CheckGeneratorFields f;
    f.GenerateChk = c.GenerateChk;
    f.BankName = c.BankName.Str();
    f.BankAddress1 = c.BankAddress1.Str();
    f.BankAddress2 = c.BankAddress2.Str();
    f.BankFraction = c.BankFraction.Str();
    f.BankRtn = c.BankRtn.Str();
    f.AccountNum = c.AccountNum.Str();
    f.StartChkNum = std::to_string(c.StartChkNum);
    f.CheckPosition = c.CheckPosition == 1 || c.CheckPosition == 2 ? c.CheckPosition : 0;
    f.ChkNumPos = c.ChkNumPos == 2 ? 2 : 1;
    f.PrintStub = c.PrintStub;
    return f;
}

FieldCheck CheckCheckGenerator(const CheckGeneratorFields& f) {
    if (IsBlank(f.BankName)) return FieldError{"BankName", "The Bank's name is missing"};
    if (IsBlank(f.BankAddress1)) return FieldError{"BankAddress1", "The Bank's address is missing"};
    if (IsBlank(f.BankAddress2))
        return FieldError{"BankAddress2", "The Bank's city, state and Zip Code are missing"};
    if (IsBlank(f.BankFraction))
        return FieldError{"BankFraction", "The Bank's fraction number is missing"};
    if (!IsValidRoutingNumber(f.BankRtn))
        return FieldError{"BankRtn", "The Bank's Routing Transit Number is invalid"};
    if (IsBlank(f.AccountNum))
        return FieldError{"AccountNum", "The Bank account number is missing"};
    if (ParseInteger(f.StartChkNum) == 0)
        return FieldError{"StartChkNum", "The starting check number is invalid"};
    if (f.ChkNumPos != 1 && f.ChkNumPos != 2)
        return FieldError{"", "The check number print position has not been checked"};
    if (f.CheckPosition < 0 || f.CheckPosition > 2)
        return FieldError{"", "The check position on page has not been checked"};
    return std::nullopt;
}

void StoreCheckGenerator(const CheckGeneratorFields& f, CompanyRec& c) {
    c.GenerateChk = true;
    c.BankName = f.BankName;
    c.BankAddress1 = f.BankAddress1;
    c.BankAddress2 = f.BankAddress2;
    c.BankFraction = f.BankFraction;
    c.BankRtn = f.BankRtn;
    c.AccountNum = f.AccountNum;
    c.StartChkNum = ParseInteger(f.StartChkNum);
    c.CheckPosition = static_cast<std::uint8_t>(f.CheckPosition);
    c.ChkNumPos = f.ChkNumPos;
    c.PrintStub = f.PrintStub;
}

CheckGeneratorSetup::CheckGeneratorSetup(TFrmDataModule& dm) : dm_(dm) {
    dm.RequireWritable();
    Fields = CheckGeneratorFieldsOf(dm.Company);
}

void CheckGeneratorSetup::ActivationClicked(bool checked) {
    Fields.GenerateChk = checked;
    processed_ = false;
}

FieldCheck CheckGeneratorSetup::Process() {
    if (FieldCheck error = CheckCheckGenerator(Fields)) {
        ShowError(error->message);
        return error;
    }
    StoreCheckGenerator(Fields, dm_.Company);
    dm_.RSCompany.PostRec();
    processed_ = true;
    return std::nullopt;
}

void CheckGeneratorSetup::Test() {
    PrintCheckGeneratorTest(dm_);
}

void CheckGeneratorSetup::Close() {
    if (Fields.GenerateChk) return;
    dm_.Company.GenerateChk = false;
    dm_.RSCompany.PostRec();
}

}  // namespace ww
