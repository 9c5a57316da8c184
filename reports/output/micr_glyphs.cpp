#include "reports/output/micr_glyphs.h"

#include <array>

namespace ww {
namespace {

// The E-13B shapes on their 0.013 in grid: square-cornered strokes one unit wide, with the
// heavier strokes of the lower half that give each character its own signal in the reader.
// The digits and the transit and amount symbols are nine units tall; the on-us and dash
// symbols are shorter. A glyph narrower than seven units is right-aligned in the matrix.
constexpr MicrBar k0[] = {{1, 0, 7, 1}, {1, 8, 7, 9}, {1, 0, 2.5, 9}, {5.5, 0, 7, 9}};
constexpr MicrBar k1[] = {{4.5, 0, 6, 6}, {3, 6, 7, 9}};
constexpr MicrBar k2[] = {
    {2, 0, 7, 1}, {6, 0, 7, 4.5}, {2, 3.5, 7, 4.5}, {2, 3.5, 4, 9}, {2, 8, 7, 9}};
constexpr MicrBar k3[] = {
    {1, 0, 6.5, 1}, {5.5, 0, 6.5, 4.5}, {3, 3.5, 7, 4.5}, {5, 3.5, 7, 9}, {1, 8, 7, 9}};
constexpr MicrBar k4[] = {{0, 0, 1, 6.5}, {0, 5, 7, 6.5}, {4, 2.5, 6, 9}};
constexpr MicrBar k5[] = {
    {1, 0, 7, 1}, {1, 0, 2, 4.5}, {1, 3.5, 7, 4.5}, {5, 3.5, 7, 9}, {1, 8, 7, 9}};
constexpr MicrBar k6[] = {
    {1, 0, 2.5, 9}, {1, 0, 6, 1}, {1, 4, 7, 5}, {5, 4, 7, 9}, {1, 8, 7, 9}};
constexpr MicrBar k7[] = {{1, 0, 7, 1}, {1, 0, 2, 2.5}, {6, 0, 7, 4}, {4, 3, 7, 4}, {4, 3, 6, 9}};
constexpr MicrBar k8[] = {{1.5, 0, 6.5, 1}, {1.5, 0, 2.5, 4.5}, {5.5, 0, 6.5, 4.5},
                          {1, 3.5, 7, 4.5}, {1, 3.5, 3, 9},     {5, 3.5, 7, 9},
                          {1, 8, 7, 9}};
constexpr MicrBar k9[] = {{1, 0, 7, 1}, {1, 0, 2, 5}, {1, 4, 7, 5}, {5, 0, 7, 9}};
constexpr MicrBar kTransit[] = {{0, 0, 1, 9}, {3, 0, 7, 3.5}, {3, 5.5, 7, 9}};
constexpr MicrBar kAmount[] = {{3, 0, 4, 9}, {0, 0, 2, 3}, {5, 6, 7, 9}};
constexpr MicrBar kOnUs[] = {{0, 1, 1.5, 5.5}, {3, 1, 4.5, 5.5}, {0, 6.5, 7, 8}};
constexpr MicrBar kDash[] = {{1, 2, 3, 5.5}, {5, 3.5, 7, 7}};

constexpr std::array<std::span<const MicrBar>, 10> kDigits = {k0, k1, k2, k3, k4,
                                                               k5, k6, k7, k8, k9};

// The matrix centred in the character's cell.
constexpr double kMatrixLeft = (kMicrPitch / kMicrUnit - kMicrMatrixWidth) / 2;

}  // namespace

bool IsMicrFont(std::string_view family) {
    return family == kMicrFamily;
}

bool IsMicrCharacter(char c) {
    return c == ' ' || !MicrGlyph(c).empty();
}

std::span<const MicrBar> MicrGlyph(char c) {
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    switch (c) {
        case 't':
            return kTransit;
        case 'o':
            return kOnUs;
        case 'a':
            return kAmount;
        case 'd':
            return kDash;
        default:
            return {};
    }
}

double MicrTextWidth(std::string_view text) {
    return static_cast<double>(text.size()) * kMicrPitch;
}

double MicrTextLeft(TextAlign align, double x, std::string_view text) {
    switch (align) {
        case TextAlign::Left:
            return x;
        case TextAlign::Center:
            return x - MicrTextWidth(text) / 2;
        case TextAlign::Right:
            return x - MicrTextWidth(text);
    }
    return x;
}

std::vector<MicrRect> MicrTextBars(std::string_view text, double left, double baseline) {
    std::vector<MicrRect> bars;
    const double top = baseline - kMicrMatrixHeight * kMicrUnit;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double matrix = left + static_cast<double>(i) * kMicrPitch + kMatrixLeft * kMicrUnit;
        for (const MicrBar& b : MicrGlyph(text[i]))
            bars.push_back({matrix + b.left * kMicrUnit, top + b.top * kMicrUnit,
                            matrix + b.right * kMicrUnit, top + b.bottom * kMicrUnit});
    }
    return bars;
}

}  // namespace ww
