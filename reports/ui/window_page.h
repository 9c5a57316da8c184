#pragma once

class QWidget;

namespace ww {

class ReportDocument;

// Draws `window` on the document's current page as the window lays itself out: its caption
// as a heading, then its group boxes, labels, entry fields with their texts and check boxes
// where the window shows them, scaled to fit the page inside half-inch margins. Push buttons
// and tool buttons (commands, not content) are left out.
void DrawWindowPage(const QWidget& window, ReportDocument& document);

}  // namespace ww
