#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "reports/output/report_document.h"

namespace ww {

// The E-13B characters of a check's MICR line, drawn as filled bars rather than from a font.
// A text whose font family is "MICR" prints with them: the digits, "t" transit, "o" on-us,
// "a" amount, "d" dash and the blank. Every character takes 0.125 in (8 characters
// per inch) whatever the font size, since the bank's reader expects the standard's one size.
inline constexpr std::string_view kMicrFamily = "MICR";
inline constexpr double kMicrUnit = 0.013;   // inches: the grid of the E-13B design
inline constexpr double kMicrPitch = 0.125;  // inches from one character to the next
inline constexpr int kMicrMatrixWidth = 7;   // units
inline constexpr int kMicrMatrixHeight = 9;  // units: 0.117 in, the height of the digits

// One bar of a character in E-13B units of its 7 x 9 matrix: x from the matrix's left edge,
// y down from its top; the bottom of the matrix (9) sits on the text's baseline.
struct MicrBar {
    double left, top, right, bottom;
};

bool IsMicrFont(std::string_view family);
bool IsMicrCharacter(char c);
// The bars of a character; empty for the blank and for characters outside the set.
std::span<const MicrBar> MicrGlyph(char c);

// Width of a MICR text in inches, and where it starts for its alignment at x.
double MicrTextWidth(std::string_view text);
double MicrTextLeft(TextAlign align, double x, std::string_view text);

// The bars of a text starting at `left` on `baseline`, in inches on the page. Each character's
// matrix is centred in its 0.125 in cell; glyphs narrower than the matrix keep its right edge,
// so the right edges of the characters lie exactly one pitch apart.
struct MicrRect {
    double x1, y1, x2, y2;
};
std::vector<MicrRect> MicrTextBars(std::string_view text, double left, double baseline);

}  // namespace ww
