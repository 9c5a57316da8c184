#include "controls/field_focus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "common/message.h"

namespace ww {

bool LeavesField(const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

void KeepFocus(QWidget* field, std::string_view failureText) {
    if (field->isVisible() && field->isEnabled()) {
        field->setFocus(Qt::OtherFocusReason);
    } else {
        ShowError(failureText);
    }
}

char32_t TypedChar(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace:
            return '\b';
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        default:
            break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F) return 0;
    return text.toUcs4().value(0);
}

}  // namespace ww
