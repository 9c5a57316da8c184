#include <gtest/gtest.h>

#include "common/settings_store.h"
#include "forms/form_page.h"
#include "reports/output/report_document.h"
#include "reports/output/saved_reports.h"
#include "reports/output/template_project.h"
#include "shell/printer_setup.h"
#include "store/company_rec.h"
#include "store/preparer_rec.h"
#include "support/caught_printouts.h"
#include "support/printed_texts.h"
#include "support/temp_dir.h"

#include <fstream>

namespace ww {
namespace {

TEST(FormAmountTest, PrintedOnlyWhenNotZeroInCents) {
    const std::pair<double, const char*> cases[] = {
        {0, ""},           {0.004, ""},        {-0.004, ""},        {0.005, "0.01"},
        {1234567.891, "1234567.89"},           {-12.5, "-12.50"},   {2.675, "2.68"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormAmountText(value), text) << value;
    FormPage page;
    page.Amount("A", 0.001);
    page.Amount("B", 3);
    page.Mark("C", false);
    page.Mark("D", true);
    EXPECT_FALSE(page.Has("A"));
    EXPECT_EQ(page.Get("B"), "3.00");
    EXPECT_FALSE(page.Has("C"));
    EXPECT_EQ(page.Get("D"), "X");
}

TEST(VoucherTest, DollarsCentsStreetAndCity) {
    const std::tuple<double, const char*, const char*> amounts[] = {
        {266, "266", "00"}, {1.005, "1", "01"}, {12345.6, "12345", "60"}, {0.99, "0", "99"}};
    for (const auto& [value, dollars, cents] : amounts) {
        const VoucherAmount v = VoucherAmountOf(value);
        EXPECT_EQ(v.dollars, dollars) << value;
        EXPECT_EQ(v.cents, cents) << value;
    }
    CompanyRec c{};
    c.Address = "12 Ferry Street";
    EXPECT_EQ(VoucherStreet(c), "12 Ferry Street");
    c.SuiteNum = "4B";
    EXPECT_EQ(VoucherStreet(c), "12 Ferry Street STE 4B");
    c.SuiteNum = "  ";
    EXPECT_EQ(VoucherStreet(c), "12 Ferry Street") << "a blank suite is no suite";
    EXPECT_EQ(UpperCase("Newark, nj 07105"), "NEWARK, NJ 07105");
}

CompanyRec Company() {
    CompanyRec c{};
    c.Name = "Harbor Tools";
    c.TradeName = "Harbor";
    c.Address = "12 Ferry Street";
    c.SuiteNum = "4";
    c.City = "Newark";
    c.State = "NJ";
    c.ZipCode = "07105";
    c.FederalID = "22-7654321";
    c.PhoneNumber = "973-555-0134";
    c.ForeignCountry = "Canada";
    c.ForeignProvCo = "Ontario";
    c.ForeignZipCode = "K1A 0B1";
    c.SignerName = "Ada Berg";
    c.SignerTitle = "Owner";
    return c;
}

TEST(FormHeaderTest, EinDigitsNamesAndAddress) {
    CompanyRec c = Company();
    FormPage page;
    AddCompanyHeader(page, c);
    const char* digits[] = {"2", "2", "7", "6", "5", "4", "3", "2", "1"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(page.Get("EIN" + std::to_string(i + 1)), digits[i]);
    EXPECT_FALSE(page.Has("EIN10"));
    EXPECT_EQ(page.Get("FederalID"), "22-7654321");
    EXPECT_EQ(page.Get("CompName"), "Harbor Tools");
    EXPECT_EQ(page.Get("TradeName"), "Harbor");
    EXPECT_EQ(page.Get("SuiteNum"), "4");
    EXPECT_EQ(page.Get("State"), "NJ");
    EXPECT_EQ(page.Get("ZipCode"), "07105");
    EXPECT_FALSE(page.Has("ForeignCountry"));

    c.ForeignAdr = true;
    FormPage foreign;
    AddCompanyHeader(foreign, c);
    EXPECT_EQ(foreign.Get("ForeignCountry"), "Canada");
    EXPECT_EQ(foreign.Get("ForeignProvCo"), "Ontario");
    EXPECT_EQ(foreign.Get("ForeignZipCode"), "K1A 0B1");
    EXPECT_FALSE(foreign.Has("State"));
    EXPECT_FALSE(foreign.Has("ZipCode"));
}

TEST(FormBlocksTest, DesigneeSignerAndPreparer) {
    CompanyRec c = Company();
    FormPage none;
    AddDesignee(none, c);
    EXPECT_EQ(none.Get("DesigneeNo"), "X");
    EXPECT_FALSE(none.Has("DesigneeYes"));
    c.Designee = true;
    c.DesigneeName = "Cy Dunn";
    c.DesigneePhone = "973-555-0199";
    c.DesigneePIN = "4A7";
    FormPage designee;
    AddDesignee(designee, c);
    EXPECT_EQ(designee.Get("DesigneeYes"), "X");
    EXPECT_FALSE(designee.Has("DesigneeNo"));
    EXPECT_EQ(designee.Get("DesigneeName"), "Cy Dunn");
    EXPECT_EQ(designee.Get("DesigneePin1"), "4");
    EXPECT_EQ(designee.Get("DesigneePin3"), "7");
    EXPECT_FALSE(designee.Has("DesigneePin4"));

    // The signer: name and title always on a filing copy; signature and date as set.
    FormPage plain;
    AddSigner(plain, c, FormCopy::Filing, "04/15/2020");
    EXPECT_EQ(plain.Get("SignerName"), "Ada Berg");
    EXPECT_EQ(plain.Get("PhoneNumber"), "973-555-0134");
    EXPECT_FALSE(plain.Has("Signature"));
    EXPECT_FALSE(plain.Has("Date"));
    c.SignForm = true;
    c.PrintDate = true;
    FormPage signed_;
    AddSigner(signed_, c, FormCopy::Filing, "04/15/2020");
    EXPECT_EQ(signed_.Get("Signature"), "Ada Berg");
    EXPECT_EQ(signed_.Get("Date"), "04/15/2020");
    FormPage fileCopy;
    AddSigner(fileCopy, c, FormCopy::File, "04/15/2020");
    EXPECT_TRUE(fileCopy.params.empty()) << "a file copy is not signed";
    c.SignerName = "";
    FormPage noSigner;
    AddSigner(noSigner, c, FormCopy::Filing, "04/15/2020");
    EXPECT_FALSE(noSigner.Has("PhoneNumber"));

    PreparerRec p{};
    p.PrepName = "Eve Ford";
    p.FirmName = "Ford Books";
    p.PTIN = "P12345678";
    p.SelfEmp = true;
    p.SignForm = true;
    p.City = "Trenton";
    struct Case {
        FormCopy copy;
        bool dontPrint;
        bool firmNamed;
        bool printed;
    } cases[] = {{FormCopy::Filing, false, true, true},
                 {FormCopy::File, false, true, false},
                 {FormCopy::Filing, true, true, false},
                 {FormCopy::Filing, false, false, false}};
    for (const Case& k : cases) {
        PreparerRec q = p;
        if (!k.firmNamed) q.FirmName = "";
        FormPage page;
        AddPreparer(page, q, k.copy, k.dontPrint, "04/15/2020");
        EXPECT_EQ(page.Has("PrepName"), k.printed);
        EXPECT_EQ(page.params.empty(), !k.printed);
    }
    FormPage prep;
    AddPreparer(prep, p, FormCopy::Filing, false, "04/15/2020");
    EXPECT_EQ(prep.Get("PrepSelfEmp"), "X");
    EXPECT_EQ(prep.Get("PrepSignature"), "Eve Ford");
    EXPECT_FALSE(prep.Has("PrepPrintDate"));
    EXPECT_EQ(prep.Get("PrepCity"), "Trenton");
}

// The print sequence: each page from its template, the copy text on every page, the voucher's
// quarter mark drawn over its template.
TEST(PrintFormPagesTest, EveryPageCarriesTheCopyText) {
    test::TempDir dir;
    for (const char* name : {"PageOne", "PageTwo"}) {
        std::ofstream(dir.Path() / (std::string(name) + ".wwt"))
            << "template " << name << "\nfield FormCopy left 1 0.5 4\nfield Amount right 5 2 1\n";
    }
    TemplateProject templates(dir.Path());
    FormPage one{"PageOne", {}, {}};
    one.Amount("Amount", 12);
    FormPage two{"PageTwo", {}, {{0.7, 9.03, 0.17}}};
    ReportDocument d;
    PrintFormPages(d, templates, {one, two}, FormCopy::File);
    ASSERT_EQ(d.PageCount(), 2);
    const auto texts = test::PrintedTexts(d);
    const auto copies = test::Occurrences(texts, "FILE COPY — KEEP FOR YOUR RECORDS");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1].page, 2);
    EXPECT_EQ(test::Occurrences(texts, "12.00").size(), 1u);
    const auto ops = d.PageOps(2);
    const auto mark = std::find_if(ops.begin(), ops.end(),
                                   [](const DrawOp& op) { return op.kind == OpKind::Ellipse; });
    ASSERT_NE(mark, ops.end());
    EXPECT_DOUBLE_EQ(mark->x2 - mark->x1, 0.17);
    EXPECT_EQ(mark->paint, Paint::Fill);
    EXPECT_FALSE(templates.IsOpen()) << "the project is closed after the print";

    ReportDocument filing;
    PrintFormPages(filing, templates, {one}, FormCopy::Filing);
    EXPECT_TRUE(test::Occurrences(test::PrintedTexts(filing), "FILE COPY — KEEP FOR YOUR RECORDS")
                    .empty());
}

// A form goes to the printer, paper, source, two-sided printing and copies chosen in Print
// Setup, and keeps its own orientation whatever orientation is stored; the saved reports, a
// portrait output, take the stored orientation too.
TEST(RunFormPrintTest, TheStoredPrinterChoicesReachEveryFormAndTheSavedReports) {
    test::TempDir home;
    std::filesystem::create_directories(TemplateFolder(home.Path()));
    std::ofstream(TemplateFolder(home.Path()) / "PageOne.wwt")
        << "template PageOne\nfield Amount right 5 2 1\n";
    const FormPage page{"PageOne", {}, {}};
    MemorySettingsStore settings;
    SetPrinterSettingsStore(&settings);
    struct Case {
        ReportOutput output;
        int storedOrientation;
        Orientation printed;
    };
    const Case cases[] = {{ReportOutput::Form941, 1, Orientation::Portrait},
                          {ReportOutput::FormW2Employee, 1, Orientation::Portrait},
                          {ReportOutput::Form1095C, 0, Orientation::Landscape},
                          {ReportOutput::SavedReports, 1, Orientation::Landscape}};
    for (const Case& c : cases) {
        SavePrinterSetup(settings, {"Front Office", "A4", "Tray 2", c.storedOrientation, true, 2, 3});
        test::CaughtPrintouts printouts;
        if (c.output == ReportOutput::SavedReports)
            RunSavedReports();
        else
            RunFormPrint(home.Path(), c.output, {page}, FormCopy::Filing);
        ASSERT_EQ(printouts.jobs.size(), 1u);
        const PrintJobSettings& job = printouts.jobs[0];
        EXPECT_EQ(job.printerName, "Front Office") << printouts.settings[0].jobTitle;
        EXPECT_EQ(job.paper, "A4");
        EXPECT_EQ(job.bin, "Tray 2");
        EXPECT_TRUE(job.collate);
        EXPECT_EQ(job.duplex, Duplex::Book);
        EXPECT_EQ(job.copies, 3);
        EXPECT_EQ(printouts.documents[0].GetOrientation(), c.printed)
            << printouts.settings[0].jobTitle;
    }
    SetPrinterSettingsStore(nullptr);
}

}  // namespace
}  // namespace ww
