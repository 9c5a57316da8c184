#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "reports/output/template_project.h"
#include "support/caught_printouts.h"
#include "workflow_fixture.h"

namespace ww::test {

// A text of a page with where and how it prints.
struct PageText {
    std::string text;
    double x = 0, y = 0;
    TextAlign align = TextAlign::Left;
    FontSpec font;
};

inline std::vector<PageText> TextsOf(const ReportDocument& d, int page) {
    std::vector<PageText> texts;
    for (const DrawOp& op : d.PageOps(page))
        if (op.kind == OpKind::Text)
            texts.push_back({std::string(d.TextOf(op)), op.x1, op.y1, op.align, d.FontOf(op)});
    return texts;
}

// The first text of the page that reads `text`; fails the test when there is none.
inline PageText TextOn(const ReportDocument& d, int page, const std::string& text) {
    for (const PageText& t : TextsOf(d, page))
        if (t.text == text) return t;
    ADD_FAILURE() << "no text \"" << text << "\" on page " << page;
    return {};
}

inline bool HasText(const ReportDocument& d, int page, const std::string& text) {
    for (const PageText& t : TextsOf(d, page))
        if (t.text == text) return true;
    return false;
}

// The payroll client of the workflow tests with a company ready to print checks: its name and
// address, and background pages that only name themselves ("[CheckTop]" at the top left).
class CheckClient : public WorkflowClient {
protected:
    void SetUp() override {
        WorkflowClient::SetUp();
        CompanyRec& c = dm.Company;
        c.Name = "Acme Tools";
        c.Address = "12 Main St";
        c.SuiteNum = "4";
        c.PhoneNumber = "609-555-1234";
        c.PayDateFrom = "03/01/2020";
        c.PayDateTo = "03/07/2020";
        c.PayDate = "03/09/2020";
        dm.CompanyCityLine = "Trenton NJ 08601";
        const std::filesystem::path folder = TemplateFolder(dm.Folders.home);
        std::filesystem::create_directories(folder);
        for (const char* page : {"CheckTop", "CheckMiddle", "CheckBottom", "PrinterGrid"}) {
            std::ofstream out(folder / (std::string(page) + ".wwt"));
            out << "template " << page << "\ntext left 0.1 0.1 \"[" << page << "]\"\n";
        }
    }

    // An employee paid `net` this period out of `gross`, with check number `check`.
    static EmployeeRec Paid(const std::string& name, double gross, double net, int check = 0) {
        EmployeeRec e = HourlyEmployee(name, 1, 15);
        e.GrossWages.Cur = gross;
        e.Wages.Cur = gross;
        e.NetPay.Cur = net;
        e.TotalDeduct.Cur = gross - net;
        e.FederalTax.Cur = gross - net;
        e.CheckNumber = check;
        return e;
    }

    // A complete layout for pre-printed stock, with the stub at 3.7 from the top.
    void PreprintedLayout(bool stub) {
        const double values[12] = {1.1, 1.5, 1.2, 2.2, 1.2, 2.4, 6.0, 0.8, 6.4, 1.5, 0.5, 1.9};
        for (int i = 0; i < 12; ++i) dm.Company.CheckLayout(i + 1) = values[i];
        dm.Company.PrintStub = stub;
        dm.Company.vpCheckStub = stub ? 0.2 : 0;
        dm.Company.hpCheckStub = stub ? 3.7 : 0;
    }

    // The check generator on, for the third of the sheet `position`.
    void Generator(int position, int chkNumPos = 1) {
        CompanyRec& c = dm.Company;
        c.GenerateChk = true;
        c.CheckPosition = static_cast<std::uint8_t>(position);
        c.BankName = "First Bank";
        c.BankAddress1 = "1 Bank Plaza";
        c.BankAddress2 = "Trenton NJ 08608";
        c.BankFraction = "55-111/312";
        c.BankRtn = "123456780";
        c.AccountNum = "0012d345";
        c.ChkNumPos = chkNumPos;
    }
};

}  // namespace ww::test
