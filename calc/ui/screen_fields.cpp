#include "calc/ui/screen_fields.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>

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

}  // namespace ww
