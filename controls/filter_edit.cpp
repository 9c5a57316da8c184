#include "controls/filter_edit.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/field_messages.h"
#include "common/message.h"
#include "common/validators.h"
#include "controls/field_focus.h"

namespace ww {

TFilterEdit::TFilterEdit(QWidget* parent) : QLineEdit(parent) {
    resize(sizeHint());
}

QString TFilterEdit::ValidChars() const {
    return QString::fromStdString(filter_.ValidChars());
}

void TFilterEdit::SetValidChars(const QString& list) {
    filter_.SetValidChars(list.toStdString());
}

void TFilterEdit::CapitalizeFirst() {
    QString s = text().trimmed();
    for (int i = 0; i < s.size(); ++i)
        if (i == 0 || s.at(i - 1) == u' ') s[i] = s.at(i).toUpper();
    setText(s);
}

char32_t TFilterEdit::Converted(char32_t ch) const {
    switch (CharCase) {
        case TEditCharCase::ecUpperCase:
            return QChar::toUpper(ch);
        case TEditCharCase::ecLowerCase:
            return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
        case TEditCharCase::ecNormal:
            break;
    }
    return ch;
}

void TFilterEdit::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() == Qt::ControlModifier && !isReadOnly();
    if (ctrl && event->key() == Qt::Key_L) {
        setText(text().toLower());
        CapitalizeFirst();
        return;
    }
    if (ctrl && event->key() == Qt::Key_U) {
        setText(text().toUpper());
        return;
    }
    const char32_t typed = TypedChar(event);
    if (typed == 0 || typed == '\b' || typed == '\r') {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char32_t ch = Converted(typed);
    if (!filter_.Accepts(ch)) {
        if (BeepOnInvalid) QApplication::beep();
        return;
    }
    if (isReadOnly()) return;
    insert(QString::fromUcs4(&ch, 1));
}

void TFilterEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (entered_) return;
    entered_ = true;
    selectAll();
    emit entered();
}

void TFilterEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!entered_ || !LeavesField(event)) return;
    entered_ = false;
    emit exited();
    if (RequiredField && IsBlank(text().toStdString())) {
        ShowMessage(kFieldRequiredText, kAppTitle, MsgIcon::Warning);
        KeepFocus(this, kTextFocusFailedText);
    }
}

}  // namespace ww
