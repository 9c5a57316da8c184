#pragma once

#include <string>
#include <string_view>

#include "reports/output/report_document.h"
#include "reports/output/template_project.h"
#include "store/company_rec.h"

namespace ww {

// The parts of a check generated on blank stock, at the offset `f` of its third of the sheet.

// Draws a page of the program's templates onto the current page.
void DrawTemplatePage(ReportDocument& document, TemplateProject& templates, std::string_view name);

// The check number, 10 pt, centred at the top right.
void DrawCheckNumber(ReportDocument& document, std::string_view number, double f);

// The employer's block centred at 2.25: the name (bold, `nameSize` pt), the trade name when
// there is one, then in 9 pt the address with its suite, the city/state/ZIP line and the phone
// number, all in upper case.
void DrawCompanyBlock(ReportDocument& document, const CompanyRec& company,
                      std::string_view cityLine, double f, double nameSize);

// The bank's block centred at 4.75, 7 pt: name and address lines in upper case, the
// fractional routing number below them.
void DrawBankBlock(ReportDocument& document, const CompanyRec& company, double f);

// The magnetic-ink line in the font "MICR", where "t" prints the transit symbol, "o" the on-us
// symbol and "d" the dash. With ChkNumPos 2 the check number follows the account number; with
// any other value it stands alone before the routing number, ending at 2.7.
struct MicrLine {
    std::string checkNumberField;  // right-aligned, ending at 2.7; empty with ChkNumPos 2
    std::string bankField;         // from 2.8
};
MicrLine MicrLineOf(const CompanyRec& company, std::string_view checkNumber);
void DrawMicrLine(ReportDocument& document, const MicrLine& line, double top);

}  // namespace ww
