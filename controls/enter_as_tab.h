#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ww {

// Placed on a data-entry screen, it sees every key press of the screen before its controls:
// Enter moves the focus to the next control in tab order (EnterAsTabKey), unless a push button
// has the focus or the screen has a default button; Esc closes the screen, a dialog with
// "cancel" (EscapeAsClose).
class TEnterAsTab : public QObject {
    Q_OBJECT

public:
    explicit TEnterAsTab(QWidget* parentForm);

    bool EnterAsTabKey = true;
    bool EscapeAsClose = false;

    QWidget* ParentForm() const { return form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ButtonTakesEnter() const;
    void FocusNext();

    QPointer<QWidget> form_;
};

}  // namespace ww
