#pragma once

#include <QWidget>
#include <array>

#include "store/record_navigator.h"

class QEvent;
class QIcon;
class QToolButton;

namespace ww {

// The 15 x 15 picture of a navigator button, for every bar of such buttons.
QIcon NavigatorIcon(TNavigationButtons button);

// The record navigator bar: up to seven 22-pixel buttons (first, next, prior, last, list, new,
// delete) over a RecordNavigator, which holds the record set, the events and the enabling rules.
// Errors raised by the events or the record set end the click and are shown as error boxes.
class TRSNavigator : public QWidget {
    Q_OBJECT

public:
    explicit TRSNavigator(QWidget* parent = nullptr);

    // Settings, events, the action being handled and Cancel.
    RecordNavigator& Navigator() { return nav_; }

    void InitNavigator() { nav_.InitNavigator(); }
    // Every key-down of the screen comes here: Alt+F, N, P, L, I, E and D click the buttons.
    void KeyDownHandler(int key, Qt::KeyboardModifiers shift);
    // For a screen's event filter: Alt and the letter of a visible button acts wherever the
    // focus is, before the control sees the key. True when the key press was taken.
    bool TakeKeyPress(QEvent* event);

    QToolButton* Button(TNavigationButtons button) const { return buttons_[button]; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refresh();
    void LayOut();
    void Click(TNavigationButtons button);

    RecordNavigator nav_;
    std::array<QToolButton*, kNavButtonCount> buttons_{};
};

}  // namespace ww
