#include "controls/check_box_edit.h"

#include <QKeyEvent>

namespace ww {

TCheckBoxEdit::TCheckBoxEdit(QWidget* parent) : QLineEdit(parent) {
    setFixedSize(sizeHint());
    setAlignment(Qt::AlignCenter);
    setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    setMaxLength(1);
    setCursor(Qt::PointingHandCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextMargins(0, 0, 0, 0);
}

void TCheckBoxEdit::SetChecked(bool checked) {
    if (checked != Checked()) setText(checked ? QStringLiteral("X") : QString());
}

void TCheckBoxEdit::Toggle() {
    if (!isReadOnly()) SetChecked(!Checked());
}

void TCheckBoxEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            if (event->modifiers() == Qt::NoModifier) Toggle();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->ignore();
            break;
        default:
            break;
    }
}

void TCheckBoxEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    Toggle();
    emit clicked();
}

void TCheckBoxEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

}  // namespace ww
