#include "forms/form_page.h"

#include <charconv>
#include <utility>

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/validators.h"
#include "reports/output/report_document.h"
#include "reports/output/template_project.h"
#include "shell/printer_setup.h"
#include "store/company_rec.h"
#include "store/preparer_rec.h"

namespace ww {

void FormPage::Set(std::string_view name, std::string value) {
    if (value.empty()) return;
    params.insert_or_assign(std::string(name), std::move(value));
}

void FormPage::Mark(std::string_view name, bool checked) {
    if (checked) Set(name, "X");
}

void FormPage::Amount(std::string_view name, double value) {
    Set(name, FormAmountText(value));
}

std::string FormPage::Get(std::string_view name) const {
    const auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

std::string FormAmountText(double value) {
    const double cents = RoundCents(value);
    if (cents == 0) return {};
    return FormatFloat("0.00", cents);
}

VoucherAmount VoucherAmountOf(double value) {
    const std::string text = FormatFloat("0.00", RoundCents(value));
    return {text.substr(0, text.find('.')), text.substr(text.size() - 2)};
}

std::string VoucherStreet(const CompanyRec& company) {
    std::string street = company.Address.Str();
    if (!IsBlank(company.SuiteNum.Str())) street += " STE " + company.SuiteNum.Str();
    return street;
}

FormPage VoucherPage(std::string templateName, std::string_view amountPrefix,
                     const CompanyRec& company, const std::string& cityLine, double balanceDue) {
    FormPage voucher;
    voucher.templateName = std::move(templateName);
    voucher.Set("FederalID", company.FederalID.Str());
    const VoucherAmount due = VoucherAmountOf(balanceDue);
    voucher.Set(std::string(amountPrefix) + "1", due.dollars);
    voucher.Set(std::string(amountPrefix) + "2", due.cents);
    voucher.Set("CompName", company.Name.Str());
    voucher.Set("Address", VoucherStreet(company));
    voucher.Set("CityStateZip", UpperCase(cityLine));
    return voucher;
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

void AddEinDigits(FormPage& page, const CompanyRec& c) {
    int position = 0;
    for (char ch : c.FederalID.Str())
        if (ch >= '0' && ch <= '9' && position < 9)
            page.Set("EIN" + std::to_string(++position), std::string(1, ch));
}

void AddCompanyHeader(FormPage& page, const CompanyRec& c) {
    AddEinDigits(page, c);
    page.Set("FederalID", c.FederalID.Str());
    page.Set("CompName", c.Name.Str());
    page.Set("TradeName", c.TradeName.Str());
    page.Set("Address", c.Address.Str());
    page.Set("SuiteNum", c.SuiteNum.Str());
    page.Set("City", c.City.Str());
    if (c.ForeignAdr) {
        page.Set("ForeignCountry", c.ForeignCountry.Str());
        page.Set("ForeignProvCo", c.ForeignProvCo.Str());
        page.Set("ForeignZipCode", c.ForeignZipCode.Str());
    } else {
        page.Set("State", c.State.Str());
        page.Set("ZipCode", c.ZipCode.Str());
    }
}

void AddDesignee(FormPage& page, const CompanyRec& c) {
    if (!c.Designee) {
        page.Mark("DesigneeNo", true);
        return;
    }
    page.Mark("DesigneeYes", true);
    page.Set("DesigneeName", c.DesigneeName.Str());
    page.Set("DesigneePhone", c.DesigneePhone.Str());
    const std::string pin = c.DesigneePIN.Str();
    for (std::size_t i = 0; i < pin.size() && i < 5; ++i)
        page.Set("DesigneePin" + std::to_string(i + 1), std::string(1, pin[i]));
}

void AddSigner(FormPage& page, const CompanyRec& c, FormCopy copy, const std::string& today) {
    if (copy != FormCopy::Filing) return;
    const std::string signer = c.SignerName.Str();
    if (c.SignForm) page.Set("Signature", signer);
    page.Set("SignerName", signer);
    page.Set("SignerTitle", c.SignerTitle.Str());
    if (c.PrintDate) page.Set("Date", today);
    if (!IsBlank(signer)) page.Set("PhoneNumber", c.PhoneNumber.Str());
}

void AddPreparer(FormPage& page, const PreparerRec& p, FormCopy copy, bool dontPrintPreparer,
                 const std::string& today) {
    if (copy != FormCopy::Filing || dontPrintPreparer || IsBlank(p.FirmName.Str())) return;
    page.Mark("PrepSelfEmp", p.SelfEmp);
    page.Set("PrepName", p.PrepName.Str());
    page.Set("PrepPTIN", p.PTIN.Str());
    if (p.SignForm) page.Set("PrepSignature", p.PrepName.Str());
    if (p.PrintDate) page.Set("PrepPrintDate", today);
    page.Set("PrepFirmName", p.FirmName.Str());
    page.Set("PrepEIN", p.PrepEIN.Str());
    page.Set("PrepAddress", p.Address.Str());
    page.Set("PrepPhoneNum", p.PhoneNum.Str());
    page.Set("PrepCity", p.City.Str());
    page.Set("PrepState", p.State.Str());
    page.Set("PrepZipCode", p.ZipCode.Str());
}

void PrintFormPages(ReportDocument& document, TemplateProject& templates,
                    const std::vector<FormPage>& pages, FormCopy copy) {
    templates.Open();
    struct CloseAtEnd {
        TemplateProject& t;
        ~CloseAtEnd() { t.Close(); }
    } closeAtEnd{templates};
    bool first = true;
    for (const FormPage& page : pages) {
        if (!first) document.NewPage();
        first = false;
        templates.SelectTemplate(page.templateName);
        const std::string_view copyText = FormCopyText(copy);
        if (!copyText.empty()) templates.SetParam("FormCopy", copyText);
        for (const auto& [name, value] : page.params) templates.SetParam(name, value);
        templates.Execute(document);
        templates.ClearParams();
        if (page.marks.empty()) continue;
        const ReportDocument::DrawState saved = document.State();
        document.SetFillColor(kBlack);
        for (const PageMark& m : page.marks)
            document.Ellipse(m.x, m.y, m.x + m.size, m.y + m.size, Paint::Fill);
        document.Restore(saved);
    }
}

bool RunFormPrint(const std::filesystem::path& home, ReportOutput output,
                  const std::vector<FormPage>& pages, FormCopy copy) {
    return RunFormPrint(home, EngineSettingsFor(output), pages, copy);
}

bool RunFormPrint(const std::filesystem::path& home, ReportEngineSettings settings,
                  const std::vector<FormPage>& pages, FormCopy copy) {
    ReportEngine engine(std::move(settings));
    // A form's orientation is its template's: only the stored printer choices apply.
    engine.beforePrint = [](ReportEngine& e) { ApplyStoredPrinterSetup(e, false); };
    engine.print = [&](ReportDocument& d) {
        TemplateProject templates(TemplateFolder(home));
        PrintFormPages(d, templates, pages, copy);
    };
    return engine.Execute();
}

}  // namespace ww
