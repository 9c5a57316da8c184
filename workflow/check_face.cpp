#include "workflow/check_face.h"

#include "workflow/check_text.h"

namespace ww {

void DrawTemplatePage(ReportDocument& document, TemplateProject& templates,
                      std::string_view name) {
    const ReportDocument::DrawState saved = document.State();
    templates.SelectTemplate(name);
    templates.Execute(document);
    templates.ClearParams();
    document.Restore(saved);
}

void DrawCheckNumber(ReportDocument& d, std::string_view number, double f) {
    d.SetFont("Arial", 10);
    d.SetBold(false);
    d.PrintCenter(number, 7.5, f + 0.75);
}

void DrawCompanyBlock(ReportDocument& d, const CompanyRec& c, std::string_view cityLine, double f,
                      double nameSize) {
    constexpr double x = 2.25;
    double y = f + 0.63;
    d.SetFont("Arial", nameSize);
    d.SetBold(true);
    d.PrintCenter(UpperCase(TrimBlanks(c.Name.Str())), x, y);
    const std::string tradeName = TrimBlanks(c.TradeName.Str());
    if (!tradeName.empty()) d.PrintCenter(UpperCase(tradeName), x, y += 0.17);
    d.SetFont("Arial", 9);
    d.SetBold(false);
    std::string address = TrimBlanks(c.Address.Str());
    const std::string suite = TrimBlanks(c.SuiteNum.Str());
    if (!suite.empty()) address += " STE " + suite;
    d.PrintCenter(UpperCase(address), x, y += 0.17);
    d.PrintCenter(UpperCase(TrimBlanks(cityLine)), x, y += 0.15);
    d.PrintCenter(TrimBlanks(c.PhoneNumber.Str()), x, y += 0.15);
}

void DrawBankBlock(ReportDocument& d, const CompanyRec& c, double f) {
    constexpr double x = 4.75;
    d.SetFont("Arial", 7);
    d.SetBold(false);
    d.PrintCenter(UpperCase(TrimBlanks(c.BankName.Str())), x, f + 0.63);
    d.PrintCenter(UpperCase(TrimBlanks(c.BankAddress1.Str())), x, f + 0.76);
    d.PrintCenter(UpperCase(TrimBlanks(c.BankAddress2.Str())), x, f + 0.89);
    d.PrintCenter(TrimBlanks(c.BankFraction.Str()), x, f + 1.17);
}

MicrLine MicrLineOf(const CompanyRec& c, std::string_view checkNumber) {
    // The account number may be typed with "D" for the dash; the MICR font knows only "d".
    std::string account = TrimBlanks(c.AccountNum.Str());
    for (char& ch : account)
        if (ch == 'D') ch = 'd';
    const std::string bank = "t" + TrimBlanks(c.BankRtn.Str()) + "t " + account;
    if (c.ChkNumPos == 2) return {"", bank + " " + std::string(checkNumber) + "o"};
    return {"o" + std::string(checkNumber) + "o", bank + "o"};
}

void DrawMicrLine(ReportDocument& d, const MicrLine& line, double top) {
    d.SetFont("MICR", 10);
    d.SetBold(false);
    if (!line.checkNumberField.empty()) d.PrintRight(line.checkNumberField, 2.7, top);
    d.PrintLeft(line.bankField, 2.8, top);
}

}  // namespace ww
