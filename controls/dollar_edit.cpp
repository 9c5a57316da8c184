#include "controls/dollar_edit.h"

#include <QKeyEvent>

#include "common/field_messages.h"
#include "common/message.h"
#include "common/parsers.h"
#include "controls/calculator_dialog.h"
#include "controls/field_focus.h"

namespace ww {

TDollarEdit::TDollarEdit(QWidget* parent) : QLineEdit(parent) {
    resize(sizeHint());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    fontColor_ = palette().color(QPalette::Text);
    defaultColor_ = palette().color(QPalette::Base);
    ShowAmount();
}

double TDollarEdit::Value() const {
    return ParseDecimal(text().toStdString());
}

void TDollarEdit::SetValue(double amount) {
    fieldValue_ = DollarField::Capped(amount);
    ShowAmount();
}

void TDollarEdit::SetFontColor(const QColor& color) {
    fontColor_ = color;
    ShowAmount();
}

void TDollarEdit::ShowAmount() {
    setText(QString::fromStdString(rules_.DisplayText(fieldValue_)));
    QPalette p = palette();
    p.setColor(QPalette::Text, fieldValue_ >= 0 ? fontColor_ : QColor(Qt::red));
    setPalette(p);
}

void TDollarEdit::ReadText() {
    const std::string plain = rules_.PlainText(text().toStdString());
    setText(QString::fromStdString(plain));
    fieldValue_ = rules_.ReadAmount(plain);
}

void TDollarEdit::SetBackground(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool TDollarEdit::Type(char32_t ch) {
    std::string t = text().toStdString();
    const DollarField::KeyResult result = rules_.Key(t, ch);
    if (QString::fromStdString(t) != text()) setText(QString::fromStdString(t));
    if (result == DollarField::KeyResult::Calculator) OpenCalculator();
    if (result != DollarField::KeyResult::Accept) return false;
    // The edit's own length limit, for characters that add to the text.
    const bool adds = ch != '\b' && ch != '\r';
    return !adds || text().size() - selectedText().size() < rules_.MaxLength();
}

void TDollarEdit::keyPressEvent(QKeyEvent* event) {
    const char32_t ch = TypedChar(event);
    if (ch == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (isReadOnly() || !Type(ch)) return;
    QLineEdit::keyPressEvent(event);
}

void TDollarEdit::mouseDoubleClickEvent(QMouseEvent*) {
    if (!isReadOnly()) Type('C');
}

void TDollarEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (entered_) return;
    entered_ = true;
    ReadText();
    defaultColor_ = palette().color(QPalette::Base);
    rules_.FirstTime = true;
    selectAll();
    emit entered();
}

void TDollarEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!entered_ || !LeavesField(event)) return;
    entered_ = false;
    ReadText();
    if (rules_.RequiredField && fieldValue_ == 0) {
        ShowMessage(kFieldRequiredText, kAppTitle, MsgIcon::Warning);
        KeepFocus(this, kFocusFailedText);
    } else {
        ShowAmount();
    }
    emit exited();
}

void TDollarEdit::OpenCalculator() {
    TFrmCalculator calculator(text(), rules_.CentDigits(), this);
    SetBackground(Qt::yellow);
    calculator.exec();
    if (calculator.PutKey())
        setText(QString::fromStdString(
            rules_.CalculatorResult(text().toStdString(), calculator.Display().toStdString())));
    SetBackground(defaultColor_);
}

}  // namespace ww
