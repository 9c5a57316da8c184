#include "controls/state_edit.h"

#include <QKeyEvent>

#include "controls/field_focus.h"
#include "store/states.h"

namespace ww {

TStateEdit::TStateEdit(QWidget* parent) : QComboBox(parent) {
    for (std::string_view code : kStateCodes)
        addItem(QString::fromLatin1(code.data(), static_cast<int>(code.size())));
    setCurrentIndex(-1);
    setMaxVisibleItems(16);
    resize(sizeHint());
}

void TStateEdit::SetCode(const QString& code) {
    const int index = StateIndexOf(code.toStdString());
    setCurrentIndex(index < kStateCount ? index : -1);
}

void TStateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (OkToDel) setCurrentIndex(-1);
        return;
    }
    const char32_t ch = TypedChar(event);
    if (ch == 0 || ch == '\r') {
        QComboBox::keyPressEvent(event);  // arrows, F4, Alt+Down, Enter and Esc as usual
        return;
    }
    setCurrentIndex(StateIndexForLetter(currentIndex(), ch));
}

}  // namespace ww
