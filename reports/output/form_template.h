#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/output/report_document.h"

namespace ww {

// A form page template: the page's fixed drawing and its named fields.
//
// Template files are text, one statement a line, lines starting with '#' are comments; numbers are
// inches (font sizes and pen widths points), texts are in double quotes with \" and \\ escapes:
//
//   template NAME                       the page's name; the file is NAME.wwt
//   font "FAMILY" SIZE [bold] [italic]  font of the texts and fields that follow
//   pen WIDTH [solid|dash]              pen of the shapes that follow
//   fill #RRGGBB                        colour of the filled shapes that follow
//   text left|center|right X Y "TEXT"   fixed text anchored on its baseline at (X, Y)
//   line X1 Y1 X2 Y2
//   rect X1 Y1 X2 Y2 [frame|fill|both]
//   ellipse X1 Y1 X2 Y2 [frame|fill|both]
//   field NAME left|center|right X Y WIDTH
//   field NAME boxes X Y WIDTH COUNT
//
// A field prints its value on the baseline Y: from X, centred in or ending at the right of
// the WIDTH from X. A boxes field spreads the value over COUNT equal character boxes across
// WIDTH, one character centred in each; characters beyond the last box are not printed. A name
// may be given to several fields; each prints the value.
struct TemplateField {
    std::string name;
    TextAlign align = TextAlign::Left;
    int boxes = 0;  // 0: not split into boxes
    double x = 0, y = 0, width = 0;
    FontSpec font;
};

struct FormTemplate {
    std::string name;
    ReportDocument drawing;  // the fixed drawing, on its first page
    std::vector<TemplateField> fields;

    bool HasField(std::string_view name) const;
    // Draws the fixed drawing and the fields that have values onto the document's current page.
    void Draw(ReportDocument& document,
              const std::map<std::string, std::string, std::less<>>& values) const;
};

// Throws WwError naming `source` and the line of the first error.
FormTemplate ParseFormTemplate(std::string_view text, const std::string& source);

}  // namespace ww
