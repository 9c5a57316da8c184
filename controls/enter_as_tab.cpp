#include "controls/enter_as_tab.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace ww {

TEnterAsTab::TEnterAsTab(QWidget* parentForm) : QObject(parentForm), form_(parentForm) {
    // Key presses go to the focused control; watching the application lets the screen see them
    // first, wherever the focus is.
    qApp->installEventFilter(this);
}

bool TEnterAsTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !form_ || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != form_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && EnterAsTabKey &&
        !ButtonTakesEnter()) {
        FocusNext();
        return true;
    }
    if (key->key() == Qt::Key_Escape && EscapeAsClose) {
        if (auto* dialog = qobject_cast<QDialog*>(form_.data())) {
            dialog->reject();
        } else {
            form_->close();
        }
        return true;
    }
    return false;
}

// Enter stays with a focused push button, and with the form's default button.
bool TEnterAsTab::ButtonTakesEnter() const {
    if (qobject_cast<QPushButton*>(QApplication::focusWidget())) return true;
    for (const QPushButton* b : form_->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible() && b->isEnabled()) return true;
    return false;
}

void TEnterAsTab::FocusNext() {
    QWidget* current = QApplication::focusWidget();
    if (!current || current->window() != form_) current = form_;
    for (QWidget* w = current->nextInFocusChain(); w != current; w = w->nextInFocusChain()) {
        if (w->window() == form_ && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace ww
