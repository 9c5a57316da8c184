#include "calc/ui/screen_fields.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "controls/dollar_edit.h"
#include "controls/filter_edit.h"

namespace ww {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

TFilterEdit* TextField(const char* name, int maxLength, const char* validChars) {
    auto* field = new TFilterEdit;
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    field->SetValidChars(validChars);
    return field;
}

QLineEdit* MaskField(const char* name, const char* mask) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setInputMask(QString(mask) + "; ");
    return field;
}

TDollarEdit* MoneyField(const char* name, int dollarDigits, int centDigits, bool minusKey) {
    auto* field = new TDollarEdit;
    field->setObjectName(name);
    field->Rules().SetDollarDigits(dollarDigits);
    field->Rules().SetCentDigits(centDigits);
    field->Rules().MinusKey = minusKey;
    return field;
}

QString WidestAmount(const TDollarEdit* field) {
    const DollarField& rules = field->Rules();
    const double largest =
        std::pow(10.0, rules.DollarDigits()) - std::pow(10.0, -rules.CentDigits());
    return Q(rules.DisplayText(rules.MinusKey ? -largest : largest));
}

std::string MaskText(const QLineEdit* field) {
    const QString text = field->text();
    return text.contains(QRegularExpression("[0-9]")) ? S(text) : std::string();
}

void FocusField(QWidget* form, const std::string& field) {
    auto* widget = form->findChild<QWidget*>(Q(field));
    if (!widget) return;
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            scroll->ensureWidgetVisible(widget);
            break;
        }
    widget->setFocus(Qt::OtherFocusReason);
}

namespace {

// The width an entry field needs to show its longest entry whole (a money field's largest
// amount, else as many digits as it takes): the text, the cursor and the edit's own margins of
// two pixels a side, inside its frame.
int EntryWidth(QLineEdit* edit) {
    const auto* money = qobject_cast<TDollarEdit*>(edit);
    const QString longest =
        money ? WidestAmount(money) : QString(std::min(edit->maxLength(), 100), '0');
    const QMargins margins = edit->textMargins();
    const int text = edit->fontMetrics().horizontalAdvance(longest) + 1 + 4 + margins.left() +
                     margins.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, edit->height()), edit)
        .width();
}

}  // namespace

void ShowReadOnly(QWidget* form, std::initializer_list<const char*> changing) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setReadOnly(true);
        else if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                 qobject_cast<QAbstractSpinBox*>(w))
            w->setEnabled(false);
    }
    for (const char* name : changing)
        if (auto* button = form->findChild<QWidget*>(name)) button->setEnabled(false);
}

void ScaleScreen(QWidget* form, int percent) {
    if (percent <= 0 || percent >= 100) return;
    const double factor = percent / 100.0;
    auto scaled = [factor](int n) { return std::max(1, static_cast<int>(n * factor + 0.5)); };
    // The entry fields with their full sizes: the ones whose size does not follow their font
    // are given the smaller size themselves.
    struct Field {
        QWidget* widget;
        QSize hint;
    };
    std::vector<Field> fields;
    std::vector<std::pair<QWidget*, QFont>> fonts{{form, form->font()}};
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    for (QWidget* w : children) {
        fonts.emplace_back(w, w->font());
        const bool inner = qobject_cast<QComboBox*>(w->parentWidget()) ||
                           qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        if (!inner && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QAbstractSpinBox*>(w)))
            fields.push_back({w, w->sizeHint()});
        else if (w->minimumWidth() > 0 && w->minimumSize() != w->maximumSize())
            w->setMinimumWidth(scaled(w->minimumWidth()));  // a scroll box's width
    }
    // Every control is given its smaller font itself: under the application's style sheet a
    // control keeps the font it was polished with, whatever its window's font becomes.
    for (auto& [w, font] : fonts) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else
            font.setPixelSize(scaled(font.pixelSize()));
        w->setFont(font);
    }
    for (const Field& f : fields) {
        QWidget* w = f.widget;
        if (w->minimumSize() == w->maximumSize()) {
            w->setFixedSize(scaled(w->width()), scaled(w->height()));
        } else if (w->sizeHint() == f.hint) {
            // A size of its own: held to the share of it (or of a larger minimum width), but
            // never narrower than the field's longest entry needs in its smaller font.
            int width = scaled(std::max(f.hint.width(), w->minimumWidth()));
            if (auto* edit = qobject_cast<QLineEdit*>(w)) width = std::max(width, EntryWidth(edit));
            w->setMaximumSize(std::min(w->maximumWidth(), width),
                              std::min(w->maximumHeight(), scaled(f.hint.height())));
            w->setMinimumSize(std::min(w->minimumWidth(), width), w->minimumHeight());
        }
    }
    // A window sized by its layout takes the smaller size of its own when shown.
    if (form->testAttribute(Qt::WA_Resized))
        form->resize(scaled(form->width()), scaled(form->height()));
}

}  // namespace ww
