#include "controls/calendar_dialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/dates.h"

namespace ww {

TFrmCalendar::TFrmCalendar(QWidget* parent)
    : QDialog(parent), grid_(new QCalendarWidget(this)), heading_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("CALENDAR"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* prior = new QToolButton(this);
    prior->setArrowType(Qt::LeftArrow);
    prior->setToolTip(QStringLiteral("Prior Month (Alt+P)"));
    auto* next = new QToolButton(this);
    next->setArrowType(Qt::RightArrow);
    next->setToolTip(QStringLiteral("Next Month (Alt+N)"));
    connect(prior, &QToolButton::clicked, this, [this] { MoveTo(&CalendarDate::MoveMonths, -1); });
    connect(next, &QToolButton::clicked, this, [this] { MoveTo(&CalendarDate::MoveMonths, 1); });

    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFrameShape(QFrame::Panel);
    heading_->setFrameShadow(QFrame::Sunken);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    grid_->setNavigationBarVisible(false);
    grid_->setFirstDayOfWeek(Qt::Sunday);
    grid_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    grid_->setGridVisible(true);
    // The month keys reach the dialog from wherever the focus is.
    installEventFilter(this);
    grid_->installEventFilter(this);
    for (QWidget* child : grid_->findChildren<QWidget*>()) child->installEventFilter(this);
    connect(grid_, &QCalendarWidget::selectionChanged, this, [this] {
        const QDate d = grid_->selectedDate();
        date_.SetDate(d.month(), d.day(), d.year());
        heading_->setText(GetMonthYear());
    });
    connect(grid_, &QCalendarWidget::activated, this, [this](QDate d) {
        date_.SetDate(d.month(), d.day(), d.year());
        Choose();
    });

    auto* paste = new QPushButton(QStringLiteral("Paste &Date"), this);
    paste->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(paste, &QPushButton::clicked, this, &TFrmCalendar::Choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(prior);
    top->addWidget(heading_, 1);
    top->addWidget(next);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(paste);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    PutDate(QString());
}

void TFrmCalendar::PutDate(const QString& date) {
    date_.PutDate(date.toStdString(), TodayText());
    ShowDate();
}

QString TFrmCalendar::GetDate() const {
    return QString::fromStdString(date_.GetDate());
}

QString TFrmCalendar::GetMonthYear() const {
    return QString::fromStdString(date_.GetMonthYear());
}

void TFrmCalendar::MoveTo(void (CalendarDate::*move)(int), int n) {
    (date_.*move)(n);
    ShowDate();
}

void TFrmCalendar::ShowDate() {
    int month = 0;
    int day = 0;
    int year = 0;
    SplitDate(date_.GetDate(), month, day, year);
    grid_->setSelectedDate(QDate(year, month, day));
    grid_->setCurrentPage(year, month);
    heading_->setText(GetMonthYear());
}

void TFrmCalendar::Choose() {
    paste_ = true;
    accept();
}

bool TFrmCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() == Qt::AltModifier;
        if (alt && (key->key() == Qt::Key_P || key->key() == Qt::Key_N)) {
            MoveTo(&CalendarDate::MoveMonths, key->key() == Qt::Key_P ? -1 : 1);
            return true;
        }
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            const int n = key->key() == Qt::Key_PageUp ? -1 : 1;
            if (alt) {
                MoveTo(&CalendarDate::MoveYears, n);
            } else {
                MoveTo(&CalendarDate::MoveMonths, n);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ww
