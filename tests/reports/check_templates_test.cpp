#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "reports/output/template_project.h"

namespace ww {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(WW_SOURCE_DIR) / "data/templates";

ReportDocument Drawn(std::string_view name) {
    TemplateProject project(kShipped);
    project.Open();
    project.SelectTemplate(name);
    ReportDocument d;
    project.Execute(d);
    return d;
}

double Bottom(const DrawOp& op) {
    return op.kind == OpKind::Text ? op.y1 : std::max(op.y1, op.y2);
}

double Top(const DrawOp& op) {
    return op.kind == OpKind::Text ? op.y1 - 0.1 : std::min(op.y1, op.y2);
}

struct Third {
    const char* name;
    double f;  // the check's top edge on the sheet
};
constexpr Third kThirds[] = {{"CheckTop", 0}, {"CheckMiddle", 3.5}, {"CheckBottom", 7.0}};

// The reader scans the bottom 5/8 in of the check for magnetic ink: the background leaves
// that band to the MICR line alone, and stays inside its own third of the sheet.
TEST(CheckTemplates, EachDrawsInItsThirdAndLeavesTheMicrClearBandFree) {
    for (const Third& t : kThirds) {
        SCOPED_TRACE(t.name);
        const ReportDocument d = Drawn(t.name);
        ASSERT_FALSE(d.PageOps(1).empty());
        for (const DrawOp& op : d.PageOps(1)) {
            const double halfPen = op.kind == OpKind::Text ? 0 : d.PenOf(op).width / 72 / 2;
            EXPECT_GE(Top(op) - halfPen, t.f);
            EXPECT_LT(Bottom(op) + halfPen, t.f + 3.5 - 0.625);
            EXPECT_GE(std::min(op.x1, op.kind == OpKind::Text ? op.x1 : op.x2), 0.2);
            EXPECT_LE(std::max(op.x1, op.x2), 8.3);
        }
    }
}

// The three backgrounds are one drawing in three places.
TEST(CheckTemplates, TheMiddleAndBottomChecksAreTheTopOneMovedDown) {
    const ReportDocument top = Drawn("CheckTop");
    for (const Third& t : {kThirds[1], kThirds[2]}) {
        SCOPED_TRACE(t.name);
        const ReportDocument d = Drawn(t.name);
        const auto a = top.PageOps(1), b = d.PageOps(1);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].kind, b[i].kind) << i;
            EXPECT_EQ(a[i].paint, b[i].paint) << i;
            EXPECT_EQ(a[i].fill, b[i].fill) << i;
            EXPECT_DOUBLE_EQ(a[i].x1, b[i].x1) << i;
            EXPECT_DOUBLE_EQ(a[i].x2, b[i].x2) << i;
            EXPECT_NEAR(a[i].y1 + t.f, b[i].y1, 1e-9) << i;
            if (a[i].kind != OpKind::Text) {
                EXPECT_NEAR(a[i].y2 + t.f, b[i].y2, 1e-9) << i;
            }
            if (a[i].kind == OpKind::Text) {
                EXPECT_EQ(top.TextOf(a[i]), d.TextOf(b[i])) << i;
                EXPECT_EQ(top.FontOf(a[i]), d.FontOf(b[i])) << i;
            } else {
                EXPECT_EQ(top.PenOf(a[i]), d.PenOf(b[i])) << i;
            }
        }
    }
}

// Every number of the grid names the distance of its line: a centred number on top of or
// below a vertical line at that distance from the left edge, a number beside a horizontal
// line just below it at that distance from the top.
TEST(PrinterGridTemplate, EachNumberNamesItsLinesDistanceFromTheEdge) {
    const ReportDocument d = Drawn("PrinterGrid");
    std::set<long> vertical, horizontal;  // in hundredths of an inch
    int tenthLines = 0;
    const auto hundredths = [](double v) { return std::lround(v * 100); };
    for (const DrawOp& op : d.PageOps(1)) {
        if (op.kind != OpKind::Line) continue;
        if (op.x1 == op.x2) vertical.insert(hundredths(op.x1));
        if (op.y1 == op.y2) horizontal.insert(hundredths(op.y1));
        ++tenthLines;
    }
    // Lines every tenth of an inch across the printable part of the sheet.
    ASSERT_EQ(tenthLines, static_cast<int>(vertical.size() + horizontal.size()));
    for (long x = 30; x <= 820; x += 10) EXPECT_TRUE(vertical.count(x)) << x;
    for (long y = 50; y <= 1050; y += 10) EXPECT_TRUE(horizontal.count(y)) << y;

    int numbers = 0;
    std::set<long> numberedVertical, numberedHorizontal;
    for (const DrawOp& op : d.PageOps(1)) {
        if (op.kind != OpKind::Text) continue;
        ++numbers;
        const long value = hundredths(std::stod(std::string(d.TextOf(op))));
        if (op.align == TextAlign::Center) {
            EXPECT_EQ(hundredths(op.x1), value) << d.TextOf(op);
            numberedVertical.insert(value);
        } else {
            EXPECT_EQ(hundredths(op.y1 + 0.02), value) << d.TextOf(op);
            numberedHorizontal.insert(value);
        }
    }
    EXPECT_GT(numbers, 0);
    // Every half inch is numbered both ways.
    for (long x = 50; x <= 800; x += 50) EXPECT_TRUE(numberedVertical.count(x)) << x;
    for (long y = 50; y <= 1050; y += 50) EXPECT_TRUE(numberedHorizontal.count(y)) << y;
}

}  // namespace
}  // namespace ww
