#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "platform/report_html.h"
#include "platform/report_image.h"
#include "platform/report_painter.h"
#include "reports/output/micr_glyphs.h"
#include "reports/output/template_project.h"

namespace ww {
namespace {

constexpr double kDpi = 300;
constexpr double kBaseline = 3.33;
const std::string kCheckNumber = "o1234o";
const std::string kBankField = "t123456780t 12345d678o";

ReportDocument MicrLine() {
    ReportDocument d;
    d.SetFont("MICR", 10);
    d.PrintRight(kCheckNumber, 2.7, kBaseline);
    d.PrintLeft(kBankField, 2.8, kBaseline);
    return d;
}

bool Ink(const QImage& image, double x, double y) {
    const QPoint p(static_cast<int>(std::floor(x * kDpi)), static_cast<int>(std::floor(y * kDpi)));
    return qGray(image.pixel(p)) < 128;
}

// Dark pixels in a region given in inches.
int InkIn(const QImage& image, double x1, double y1, double x2, double y2) {
    int n = 0;
    for (int y = static_cast<int>(y1 * kDpi); y < static_cast<int>(y2 * kDpi); ++y)
        for (int x = static_cast<int>(x1 * kDpi); x < static_cast<int>(x2 * kDpi); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(MicrRendering, InkLiesOnTheBarsAndNowhereElse) {
    const QImage image = RenderReportPage(MicrLine(), 1, kDpi);
    const double checkLeft = MicrTextLeft(TextAlign::Right, 2.7, kCheckNumber);
    ASSERT_DOUBLE_EQ(checkLeft, 1.95);
    int bars = 0;
    for (const auto& [text, left] : {std::pair{kCheckNumber, checkLeft}, {kBankField, 2.8}}) {
        for (const MicrRect& r : MicrTextBars(text, left, kBaseline)) {
            EXPECT_TRUE(Ink(image, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2)) << r.x1 << " " << r.y1;
            ++bars;
        }
    }
    EXPECT_GT(bars, 60);
    const double top = kBaseline - 0.117;
    const double end = 2.8 + MicrTextWidth(kBankField);
    // Nothing above or below the characters, left of the check number, between the two fields
    // or after the last character; nothing where the blank stands.
    EXPECT_EQ(InkIn(image, 0, top - 0.05, 8.5, top - 0.01), 0);
    EXPECT_EQ(InkIn(image, 0, kBaseline + 0.01, 8.5, kBaseline + 0.05), 0);
    EXPECT_EQ(InkIn(image, 0, top, checkLeft, kBaseline), 0);
    EXPECT_EQ(InkIn(image, 2.7, top, 2.8, kBaseline), 0);
    EXPECT_EQ(InkIn(image, end, top, 8.5, kBaseline), 0);
    EXPECT_EQ(InkIn(image, 2.8 + 11 * 0.125, top, 2.8 + 12 * 0.125, kBaseline), 0);
    // Every other character cell carries ink.
    for (int i = 0; i < static_cast<int>(kBankField.size()); ++i) {
        if (kBankField[i] != ' ') {
            EXPECT_GT(InkIn(image, 2.8 + i * 0.125, top, 2.8 + (i + 1) * 0.125, kBaseline), 20)
                << i;
        }
    }
}

TEST(MicrRendering, AlignedByTheCharactersPitchOnEveryOutput) {
    const ReportDocument d = MicrLine();
    ReportPainter painter(d);
    const auto ops = d.PageOps(1);
    EXPECT_DOUBLE_EQ(painter.TextLeft(ops[0], painter.TextOf(ops[0], 1)), 1.95);
    EXPECT_DOUBLE_EQ(painter.TextLeft(ops[1], painter.TextOf(ops[1], 1)), 2.8);
    // The HTML page writes the characters at the same place.
    const std::string html = ReportHtml(d);
    EXPECT_NE(html.find("left:1.95in"), std::string::npos);
    EXPECT_NE(html.find(">o1234o</span>"), std::string::npos);
}

// The check background with the items of a generated check at their fixed places: no caption
// or line of the background runs into an item, and the clear band holds only the MICR line.
TEST(CheckBackground, CaptionsAndLinesKeepClearOfTheItemsOfAGeneratedCheck) {
    ReportDocument d;
    TemplateProject project(std::filesystem::path(WW_SOURCE_DIR) / "data/templates");
    project.Open();
    project.SelectTemplate("CheckTop");
    project.Execute(d);
    const std::size_t backgroundOps = d.PageOps(1).size();

    d.SetFont("Arial", 10);
    d.PrintCenter("123456", 7.5, 0.75);
    d.SetBold(true);
    d.PrintCenter("WAGEWRIGHT SAMPLE EMPLOYER COMPANY INC", 2.25, 0.63);
    d.PrintCenter("SAMPLE TRADE NAME", 2.25, 0.80);
    d.SetFont("Arial", 9);
    d.SetBold(false);
    d.PrintCenter("1234 ANY STREET STE 100", 2.25, 0.97);
    d.PrintCenter("ANY CITY, NJ 08000-1234", 2.25, 1.12);
    d.PrintCenter("609-555-1234", 2.25, 1.27);
    d.SetFont("Arial", 7);
    d.PrintCenter("FIRST NATIONAL BANK OF SOMEWHERE", 4.75, 0.63);
    d.PrintCenter("100 MAIN STREET", 4.75, 0.76);
    d.PrintCenter("ANY CITY, NJ 08000", 4.75, 0.89);
    d.PrintCenter("55-1234/2120", 4.75, 1.17);
    d.SetFont("Arial", 10);
    d.PrintLeft("JAMES SMITH", 1.0, 2.17);
    d.PrintLeft("123 ANY ST", 1.0, 2.33);
    d.PrintLeft("ANY CITY, ANY STATE 12345", 1.0, 2.33 + 0.1667);
    d.PrintLeft("01/01/2016", 6.1, 0.75);
    d.PrintLeft("***1,234.56***", 6.3, 1.4);
    d.PrintLeft("***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100 DOLLARS***", 0.3, 1.83);
    d.SetBold(true);
    d.PrintCenter("FOR DIRECT DEPOSIT ADVICE ONLY", 6.75, 2.47);
    d.PrintCenter("NOT NEGOTIABLE", 6.75, 2.64);
    d.SetFont("MICR", 10);
    d.SetBold(false);
    d.PrintRight("o123456o", 2.7, 3.25);
    d.PrintLeft("t123456780t 12345678o", 2.8, 3.25);

    ReportPainter painter(d);
    struct Box {
        double x1, y1, x2, y2;
        bool Meets(const Box& o) const {
            return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2;
        }
    };
    const auto textBox = [&](const DrawOp& op) {
        const QString text = painter.TextOf(op, 1);
        const QFontMetricsF& m = painter.MetricsOf(op);
        const double left = painter.TextLeft(op, text);
        const double u = ReportPainter::kUnitsPerInch;
        return Box{left, op.y1 - m.ascent() / u, left + m.horizontalAdvance(text) / u,
                   op.y1 + m.descent() / u};
    };
    const auto ops = d.PageOps(1);
    std::vector<Box> items;
    for (std::size_t i = backgroundOps; i < ops.size(); ++i)
        if (!IsMicrFont(d.FontOf(ops[i]).family)) items.push_back(textBox(ops[i]));

    for (std::size_t i = 0; i < backgroundOps; ++i) {
        const DrawOp& op = ops[i];
        std::vector<Box> marks;
        if (op.kind == OpKind::Text) {
            marks.push_back(textBox(op));
        } else if (op.kind == OpKind::Line) {
            marks.push_back({std::min(op.x1, op.x2), std::min(op.y1, op.y2),
                             std::max(op.x1, op.x2), std::max(op.y1, op.y2)});
        } else if (op.paint != Paint::Fill) {  // a frame: its four sides
            marks.push_back({op.x1, op.y1, op.x2, op.y1});
            marks.push_back({op.x1, op.y2, op.x2, op.y2});
            marks.push_back({op.x1, op.y1, op.x1, op.y2});
            marks.push_back({op.x2, op.y1, op.x2, op.y2});
        }
        for (const Box& mark : marks)
            for (const Box& item : items)
                EXPECT_FALSE(mark.Meets(item))
                    << "background op " << i << " at " << mark.x1 << "," << mark.y1
                    << " meets the item at " << item.x1 << "," << item.y1;
    }

    // The clear band: ink only on the MICR line.
    const QImage image = RenderReportPage(d, 1, kDpi);
    const double micrTop = 3.25 - 0.117;
    EXPECT_EQ(InkIn(image, 0, 2.875, 8.5, micrTop - 0.01), 0);
    EXPECT_EQ(InkIn(image, 0, 3.26, 8.5, 3.5), 0);
    EXPECT_GT(InkIn(image, 1.7, micrTop, 5.5, 3.25), 500);
}

}  // namespace
}  // namespace ww
