#pragma once

#include <QDialog>

#include "common/calendar_date.h"

class QCalendarWidget;
class QLabel;

namespace ww {

// The calendar pop-up of a date field: a month grid from Sunday under a heading. The arrows
// (Alt+P, Alt+N) and Page Up / Page Down move a month, Alt+Page Up / Alt+Page Down to 1 January of
// the year before or after; "Paste Date" or a double-click on a day chooses it.
class TFrmCalendar : public QDialog {
    Q_OBJECT

public:
    explicit TFrmCalendar(QWidget* parent = nullptr);

    // A valid date shows that day; anything else today.
    void PutDate(const QString& date);
    QString GetDate() const;
    QString GetMonthYear() const;
    // Set when the user chose a date.
    bool Paste() const { return paste_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(void (CalendarDate::*move)(int), int n);
    void ShowDate();
    void Choose();

    CalendarDate date_;
    QCalendarWidget* grid_;
    QLabel* heading_;
    bool paste_ = false;
};

}  // namespace ww
