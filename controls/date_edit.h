#pragma once

#include <QLineEdit>

namespace ww {

// The date field: "mm/dd/yyyy" behind a mask, empty as "  /  /    " (DateText gives the text
// with its blanks). Shortcut keys move the date; "C" or a double-click opens the calendar. A
// date that is not valid is reported when typed in full and keeps the focus on leaving.
class TDateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* parent = nullptr);

    QString DateText() const { return displayText(); }
    void SetDateText(const QString& date) { setText(date); }

    QSize sizeHint() const override { return {75, 21}; }

signals:
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OpenCalendar();
    void CheckTyped();

    bool entered_ = false;
};

}  // namespace ww
