#include "controls/date_edit.h"

#include <QKeyEvent>

#include "common/date_field.h"
#include "common/dates.h"
#include "common/field_messages.h"
#include "common/message.h"
#include "controls/calendar_dialog.h"
#include "controls/field_focus.h"

namespace ww {

TDateEdit::TDateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999; "));
    resize(sizeHint());
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textEdited, this, &TDateEdit::CheckTyped);
}

void TDateEdit::CheckTyped() {
    const std::string text = DateText().toStdString();
    if (IsCompleteInvalidDate(text)) ShowError(InvalidDateMessage(text));
}

// Read-only date fields ignore the shortcut keys and the calendar as well.
void TDateEdit::keyPressEvent(QKeyEvent* event) {
    const char32_t ch = TypedChar(event);
    if (ch == 0 || ch == '\b' || ch == '\r' || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (ch == 'C' || ch == 'c') {
        OpenCalendar();
        return;
    }
    const auto moved = DateShortcut(DateText().toStdString(), ch, TodayText());
    if (moved) {
        setText(QString::fromStdString(*moved));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDateEdit::mouseDoubleClickEvent(QMouseEvent*) {
    if (!isReadOnly()) OpenCalendar();
}

void TDateEdit::OpenCalendar() {
    TFrmCalendar calendar(this);
    calendar.PutDate(DateText());
    const QPalette saved = palette();
    QPalette yellow = saved;
    yellow.setColor(QPalette::Base, Qt::yellow);
    setPalette(yellow);
    calendar.exec();
    if (calendar.Paste()) setText(calendar.GetDate());
    setPalette(saved);
}

void TDateEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (entered_) return;
    entered_ = true;
    selectAll();
    emit entered();
}

void TDateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!entered_ || !LeavesField(event)) return;
    entered_ = false;
    emit exited();
    const std::string text = DateText().toStdString();
    if (!MayLeaveDateField(text)) {
        ShowError(InvalidDateMessage(text));
        KeepFocus(this, kFocusFailedText);
    }
}

}  // namespace ww
