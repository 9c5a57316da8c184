#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QString>
#include <string_view>
#include <vector>

#include "reports/output/report_document.h"

class QPainter;

namespace ww {

// The families that stand in for the ones report code names (Arial, Courier New, ...).
QString MappedFamily(std::string_view family);

// Draws the pages of one document with QPainter; the preview, PNG pages, PDF and the printer all
// draw through it, and the HTML writer places its texts with the same measurements.
//
// Texts are measured once for all devices, unhinted at 1200 dots per inch, so a right or centred
// text is placed alike on paper, on screen and in HTML; drawing uses the same fonts sized for the
// device itself. Fonts, metrics and pens are made once per document font and pen. Texts in the
// font "MICR" are E-13B characters: filled bars of their own geometry, not font glyphs.
class ReportPainter {
public:
    static constexpr double kUnitsPerInch = 1200;  // of the measurements

    explicit ReportPainter(const ReportDocument& document);

    // Draws the page (counting from 1) with its top left at the painter's origin, at the given
    // device resolution.
    void DrawPage(QPainter& painter, int page, double dotsPerInch);

    // The page's text as printed: macros expanded.
    QString TextOf(const DrawOp& op, int page) const;
    // Where the text starts, in inches, after its alignment.
    double TextLeft(const DrawOp& op, const QString& text) const;
    // The metrics of the text's font, in units of 1/kUnitsPerInch inch.
    const QFontMetricsF& MetricsOf(const DrawOp& op) const { return metrics_[op.style]; }

private:
    const ReportDocument& document_;
    std::vector<QFont> fonts_;
    std::vector<QFontMetricsF> metrics_;
    std::vector<QPen> pens_;
    std::vector<bool> micr_;  // per font: drawn as E-13B bars
};

}  // namespace ww
