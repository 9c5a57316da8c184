#pragma once

#include <string_view>

#include "reports/output/report_document.h"

namespace ww {

// Whether a ZIP code is a full ZIP+4: five digits, a hyphen and four digits.
bool IsZipPlus4(std::string_view zip);

// Draws the POSTNET bar code of the digits of `zip` with their check digit and the frame bars,
// no readable text: bars `barWidth` wide, full bars `barHeight` tall, half bars two fifths of
// that, 22 bars to the inch, from `left` with their feet on `bottom`.
void DrawPostnet(ReportDocument& document, std::string_view zip, double left, double bottom,
                 double barWidth = 0.02, double barHeight = 0.13);

}  // namespace ww
