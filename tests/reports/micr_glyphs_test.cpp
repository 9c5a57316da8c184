#include "reports/output/micr_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ww {
namespace {

constexpr std::string_view kCharacters = "0123456789toad";

struct Extent {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

Extent ExtentOf(std::span<const MicrBar> bars) {
    Extent e;
    for (const MicrBar& b : bars) {
        e.left = std::min(e.left, b.left);
        e.top = std::min(e.top, b.top);
        e.right = std::max(e.right, b.right);
        e.bottom = std::max(e.bottom, b.bottom);
    }
    return e;
}

Extent ExtentOf(const std::vector<MicrRect>& rects) {
    Extent e;
    for (const MicrRect& r : rects) {
        e.left = std::min(e.left, r.x1);
        e.top = std::min(e.top, r.y1);
        e.right = std::max(e.right, r.x2);
        e.bottom = std::max(e.bottom, r.y2);
    }
    return e;
}

TEST(MicrGlyphs, EveryCharacterIsDrawnInsideTheMatrixToTheStandardsHeights) {
    for (char c : kCharacters) {
        SCOPED_TRACE(std::string("character ") + c);
        ASSERT_TRUE(IsMicrCharacter(c));
        const auto bars = MicrGlyph(c);
        ASSERT_FALSE(bars.empty());
        for (const MicrBar& b : bars) {
            EXPECT_LT(b.left, b.right);
            EXPECT_LT(b.top, b.bottom);
        }
        const Extent e = ExtentOf(bars);
        EXPECT_GE(e.left, 0);
        EXPECT_GE(e.top, 0);
        // Right-aligned in the matrix and at least four units wide.
        EXPECT_EQ(e.right, kMicrMatrixWidth);
        EXPECT_LE(e.left, kMicrMatrixWidth - 4);
        EXPECT_LE(e.bottom, kMicrMatrixHeight);
        const bool fullHeight = c != 'o' && c != 'd';
        if (fullHeight) {
            EXPECT_EQ(e.top, 0);
            EXPECT_EQ(e.bottom, kMicrMatrixHeight);
        } else {
            EXPECT_LT(e.bottom - e.top, kMicrMatrixHeight);
        }
    }
    EXPECT_DOUBLE_EQ(kMicrMatrixHeight * kMicrUnit, 0.117);
}

TEST(MicrGlyphs, NoTwoCharactersShareAShape) {
    for (std::size_t i = 0; i < kCharacters.size(); ++i)
        for (std::size_t j = i + 1; j < kCharacters.size(); ++j) {
            const auto a = MicrGlyph(kCharacters[i]), b = MicrGlyph(kCharacters[j]);
            const bool same = a.size() == b.size() &&
                              std::equal(a.begin(), a.end(), b.begin(), [](auto& x, auto& y) {
                                  return x.left == y.left && x.top == y.top &&
                                         x.right == y.right && x.bottom == y.bottom;
                              });
            EXPECT_FALSE(same) << kCharacters[i] << " and " << kCharacters[j];
        }
}

TEST(MicrGlyphs, TheBlankIsACharacterWithoutInkAndOtherLettersAreNone) {
    EXPECT_TRUE(IsMicrCharacter(' '));
    EXPECT_TRUE(MicrGlyph(' ').empty());
    for (char c : std::string_view("TOADx-/"))
        EXPECT_FALSE(IsMicrCharacter(c)) << c;
}

TEST(MicrGlyphs, TextsTakeAnEighthOfAnInchACharacterAndAlignOnIt) {
    struct Case {
        TextAlign align;
        double x;
        std::string_view text;
        double left;
    } const cases[] = {
        {TextAlign::Right, 2.7, "o1234o", 1.95},
        {TextAlign::Left, 2.8, "t123456780t 12345o", 2.8},
        {TextAlign::Center, 4.0, "1234", 3.75},
        {TextAlign::Right, 2.7, "", 2.7},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MicrTextWidth(c.text), 0.125 * static_cast<double>(c.text.size()));
        EXPECT_DOUBLE_EQ(MicrTextLeft(c.align, c.x, c.text), c.left) << c.text;
    }
}

TEST(MicrGlyphs, BarsStandOnTheBaselineWithRightEdgesOnePitchApart) {
    const std::string text = "o1234o";
    const double left = MicrTextLeft(TextAlign::Right, 2.7, text);
    const auto bars = MicrTextBars(text, left, 3.33);
    const Extent all = ExtentOf(bars);
    EXPECT_NEAR(all.bottom, 3.33, 1e-12);
    EXPECT_NEAR(all.top, 3.33 - 0.117, 1e-12);
    EXPECT_GT(all.left, left);
    EXPECT_LT(all.right, 2.7);  // the ink keeps clear of the field that starts at 2.8

    double previousRight = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Extent e = ExtentOf(MicrTextBars(text.substr(i, 1), left + 0.125 * i, 3.33));
        EXPECT_GE(e.left, left + 0.125 * i) << i;
        EXPECT_LE(e.right, left + 0.125 * (i + 1)) << i;
        if (i > 0) {
            EXPECT_NEAR(e.right - previousRight, 0.125, 1e-12) << i;
        }
        previousRight = e.right;
    }
    EXPECT_TRUE(MicrTextBars("   ", 1, 1).empty());
}

}  // namespace
}  // namespace ww
