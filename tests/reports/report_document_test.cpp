#include "reports/output/report_document.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(ReportDocument, RecordsEachDrawingWithTheStateInForceWhenDrawn) {
    ReportDocument d;
    d.SetFont("Arial", 14);
    d.SetBold(true);
    d.PrintCenter("Earnings Statement", 4.25, 0.5);
    d.SetFont("Arial", 10);
    d.SetBold(false);
    d.PrintRight("1,234.56", 6.5, 1.0);
    d.SetPen(2, PenStyle::Dash);
    d.Line(0.5, 1.1, 8.0, 1.1);
    d.SetFillColor(0x808080);
    d.Rectangle(0.5, 2, 8, 3, Paint::FrameAndFill);
    d.SetPen(0.5);
    d.Ellipse(0.7, 9.03, 0.87, 9.2, Paint::Fill);

    const auto ops = d.PageOps(1);
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].align, TextAlign::Center);
    EXPECT_EQ(d.TextOf(ops[0]), "Earnings Statement");
    EXPECT_EQ(d.FontOf(ops[0]), (FontSpec{"Arial", 14, true, false}));
    EXPECT_DOUBLE_EQ(ops[0].x1, 4.25);
    EXPECT_DOUBLE_EQ(ops[0].y1, 0.5);
    EXPECT_EQ(ops[1].align, TextAlign::Right);
    EXPECT_EQ(d.FontOf(ops[1]), (FontSpec{"Arial", 10, false, false}));
    EXPECT_EQ(ops[2].kind, OpKind::Line);
    EXPECT_EQ(d.PenOf(ops[2]), (PenSpec{2, PenStyle::Dash}));
    EXPECT_EQ(ops[3].kind, OpKind::Rectangle);
    EXPECT_EQ(ops[3].paint, Paint::FrameAndFill);
    EXPECT_EQ(ops[3].fill, 0x808080u);
    EXPECT_EQ(ops[4].kind, OpKind::Ellipse);
    EXPECT_EQ(d.PenOf(ops[4]), (PenSpec{0.5, PenStyle::Solid}));
    EXPECT_DOUBLE_EQ(ops[4].x2, 0.87);
    EXPECT_DOUBLE_EQ(ops[4].y2, 9.2);
}

TEST(ReportDocument, KeepsEachFontAndPenOnce) {
    ReportDocument d;
    for (int i = 0; i < 100; ++i) {
        d.SetFont("Arial", 10);
        d.SetBold(i % 2 == 1);
        d.PrintLeft("x", 1, i * 0.1);
        d.SetPen(1);
        d.Line(0, 0, 1, 1);
    }
    EXPECT_EQ(d.GetContent().fonts.size(), 2u);
    EXPECT_EQ(d.GetContent().pens.size(), 1u);
    EXPECT_EQ(d.GetContent().texts, std::string(100, 'x'));
}

TEST(ReportDocument, NewPageStartsAnEmptyPageAndKeepsThePreviousOnes) {
    ReportDocument d;
    EXPECT_EQ(d.PageCount(), 1);
    EXPECT_TRUE(d.PageOps(1).empty());
    d.PrintLeft("one", 1, 1);
    d.NewPage();
    d.NewPage();
    d.PrintLeft("three", 1, 1);
    d.PrintLeft("three b", 1, 2);
    ASSERT_EQ(d.PageCount(), 3);
    EXPECT_EQ(d.CurrentPage(), 3);
    ASSERT_EQ(d.PageOps(1).size(), 1u);
    EXPECT_EQ(d.TextOf(d.PageOps(1)[0]), "one");
    EXPECT_TRUE(d.PageOps(2).empty());
    ASSERT_EQ(d.PageOps(3).size(), 2u);
    EXPECT_EQ(d.TextOf(d.PageOps(3)[1]), "three b");
    EXPECT_TRUE(d.PageOps(0).empty());
    EXPECT_TRUE(d.PageOps(4).empty());
}

TEST(ReportDocument, OrientationTurnsThePage) {
    ReportDocument d;
    EXPECT_DOUBLE_EQ(d.PageWidth(), 8.5);
    EXPECT_DOUBLE_EQ(d.PageHeight(), 11);
    d.SetOrientation(Orientation::Landscape);
    EXPECT_DOUBLE_EQ(d.PageWidth(), 11);
    EXPECT_DOUBLE_EQ(d.PageHeight(), 8.5);
    d.SetPaperSize(8.5, 14);
    EXPECT_DOUBLE_EQ(d.PageWidth(), 14);
}

TEST(ReportDocument, PageMacrosAreMarkedAndExpandPerPage) {
    ReportDocument d;
    const std::string line = "Page " + std::string(kPageNumber) + " of " + std::string(kPageCount);
    d.PrintLeft(line, 1, 1);
    d.PrintLeft("100 % of 3", 1, 2);
    EXPECT_TRUE(d.PageOps(1)[0].macros);
    EXPECT_FALSE(d.PageOps(1)[1].macros);
    EXPECT_EQ(ExpandPageMacros(d.TextOf(d.PageOps(1)[0]), 2, 12), "Page 2 of 12");
    EXPECT_EQ(ExpandPageMacros("100 % of 3", 2, 12), "100 % of 3");
}

TEST(ReportDocument, RestoreBringsBackFontPenAndFill) {
    ReportDocument d;
    d.SetFont("Courier New", 12);
    d.SetItalic(true);
    d.SetPen(3, PenStyle::Dash);
    d.SetFillColor(0x123456);
    const auto saved = d.State();
    d.SetFont("Arial", 6);
    d.SetItalic(false);
    d.SetPen(1);
    d.SetFillColor(0);
    d.Restore(saved);
    d.PrintLeft("a", 0, 0);
    d.Rectangle(0, 0, 1, 1, Paint::Fill);
    EXPECT_EQ(d.FontOf(d.PageOps(1)[0]), (FontSpec{"Courier New", 12, false, true}));
    EXPECT_EQ(d.PenOf(d.PageOps(1)[1]), (PenSpec{3, PenStyle::Dash}));
    EXPECT_EQ(d.PageOps(1)[1].fill, 0x123456u);
}

}  // namespace
}  // namespace ww
