#include "reports/ui/window_page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>

#include "reports/output/report_document.h"

namespace ww {
namespace {

constexpr double kMargin = 0.5;     // inches around the page
constexpr double kHeading = 0.375;  // room for the caption above the window
constexpr double kPadding = 4;      // pixels between an entry field's frame and its text

// Window pixels to page inches, and drawing in window pixels.
class PageMap {
public:
    PageMap(const QWidget& window, ReportDocument& document) : window_(window), doc_(document) {
        const double width = document.PageWidth() - 2 * kMargin;
        const double height = document.PageHeight() - 2 * kMargin - kHeading;
        scale_ =
            std::min(width / std::max(1, window.width()), height / std::max(1, window.height()));
    }

    QRectF Rect(const QWidget& w, const QRect& inner) const {
        return QRectF(QRect(w.mapTo(&window_, inner.topLeft()), inner.size()));
    }

    // A text in the widget's font, its baseline at `baseline` pixels from the window's top.
    void Text(const QFont& font, TextAlign align, double x, double baseline, const QString& text) {
        if (text.isEmpty()) return;
        const double points = (font.pointSizeF() > 0 ? font.pointSizeF() * window_.logicalDpiY()
                                                     : font.pixelSize() * 72.0) *
                              scale_;
        doc_.SetFont("Arial", points);
        doc_.SetBold(font.bold());
        doc_.Print(align, X(x), Y(baseline), text.toStdString());
    }

    // A single line of text centred vertically in `r`, placed as `alignment` says.
    void LineIn(const QFont& font, const QRectF& r, Qt::Alignment alignment, const QString& text) {
        const QFontMetricsF fm(font);
        const double baseline = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
        if (alignment & Qt::AlignRight)
            Text(font, TextAlign::Right, r.right() - kPadding, baseline, text);
        else if (alignment & Qt::AlignHCenter)
            Text(font, TextAlign::Center, r.center().x(), baseline, text);
        else
            Text(font, TextAlign::Left, r.left() + kPadding, baseline, text);
    }

    void Box(const QRectF& r) {
        doc_.Rectangle(X(r.left()), Y(r.top()), X(r.right()), Y(r.bottom()));
    }
    void Line(double x1, double y1, double x2, double y2) { doc_.Line(X(x1), Y(y1), X(x2), Y(y2)); }

private:
    double X(double px) const { return kMargin + px * scale_; }
    double Y(double px) const { return kMargin + kHeading + px * scale_; }

    const QWidget& window_;
    ReportDocument& doc_;
    double scale_;
};

// The lines a label shows: its own line breaks, and the word wrap at its width.
QStringList LabelLines(const QLabel& label, double width) {
    if (!label.wordWrap()) return label.text().split('\n');
    QTextLayout layout(label.text(), label.font());
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << label.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void DrawLabel(PageMap& page, const QLabel& label) {
    const QRectF r = page.Rect(label, label.contentsRect());
    const QStringList lines = LabelLines(label, r.width());
    const QFontMetricsF fm(label.font());
    const double height = lines.size() * fm.lineSpacing();
    double top = r.top();
    if (label.alignment() & Qt::AlignVCenter) top += (r.height() - height) / 2;
    if (label.alignment() & Qt::AlignBottom) top = r.bottom() - height;
    for (const QString& line : lines) {
        page.LineIn(label.font(),
                    QRectF(r.left() - kPadding, top, r.width() + 2 * kPadding, fm.height()),
                    label.alignment(), line);
        top += fm.lineSpacing();
    }
}

void DrawGroupBox(PageMap& page, const QGroupBox& box) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&box);
    opt.text = box.title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = box.alignment();
    const QRectF frame = page.Rect(
        box,
        box.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, &box));
    const QRectF label = page.Rect(
        box,
        box.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &box));
    // The top edge stops short of the title, as on the screen.
    if (box.title().isEmpty()) {
        page.Line(frame.left(), frame.top(), frame.right(), frame.top());
    } else {
        const double titleEnd =
            label.left() + QFontMetricsF(box.font()).horizontalAdvance(box.title());
        page.Line(frame.left(), frame.top(), label.left() - 2, frame.top());
        page.Line(titleEnd + 2, frame.top(), frame.right(), frame.top());
    }
    page.Line(frame.left(), frame.top(), frame.left(), frame.bottom());
    page.Line(frame.right(), frame.top(), frame.right(), frame.bottom());
    page.Line(frame.left(), frame.bottom(), frame.right(), frame.bottom());
    page.LineIn(box.font(), label.adjusted(-kPadding, 0, kPadding, 0), Qt::AlignLeft, box.title());
}

void DrawCheckBox(PageMap& page, const QCheckBox& box) {
    QStyleOptionButton opt;
    opt.initFrom(&box);
    opt.text = box.text();
    const QRectF indicator =
        page.Rect(box, box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, &box));
    const QRectF contents =
        page.Rect(box, box.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &box));
    page.Box(indicator);
    if (box.isChecked()) {
        QFont bold = box.font();
        bold.setBold(true);
        page.LineIn(bold, indicator, Qt::AlignHCenter, QStringLiteral("X"));
    }
    page.LineIn(box.font(), contents, Qt::AlignLeft, box.text());
}

}  // namespace

void DrawWindowPage(const QWidget& window, ReportDocument& document) {
    document.SetFont("Arial", 11);
    document.SetBold(true);
    document.PrintLeft(window.windowTitle().toStdString(), kMargin, kMargin + 0.2);
    document.SetBold(false);
    PageMap page(window, document);
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
            DrawCheckBox(page, *box);
        } else if (qobject_cast<const QAbstractButton*>(w)) {
            continue;
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            DrawGroupBox(page, *group);
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            DrawLabel(page, *label);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w);
                   edit && !qobject_cast<const QComboBox*>(edit->parentWidget())) {
            const QRectF r = page.Rect(*edit, edit->rect());
            if (edit->hasFrame()) page.Box(r);
            page.LineIn(edit->font(), r, edit->alignment(), edit->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            const QRectF r = page.Rect(*combo, combo->rect());
            page.Box(r);
            page.LineIn(combo->font(), r, Qt::AlignLeft, combo->currentText());
        }
    }
}

}  // namespace ww
