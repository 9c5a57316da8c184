#include "shell/ui/task_entry.h"

#include <QMouseEvent>

#include "common/message.h"

namespace ww {

TaskEntry::TaskEntry(int tag, const QString& text, std::function<bool()> guard,
                     std::function<void()> run, std::function<std::string()> refusal,
                     QWidget* parent)
    : QLabel(text, parent),
      tag_(tag),
      guard_(std::move(guard)),
      run_(std::move(run)),
      refusal_(std::move(refusal)) {
    setObjectName(QStringLiteral("Task%1").arg(tag));
    Refresh();
}

void TaskEntry::Refresh() {
    SetHighlighted(false);
}

void TaskEntry::SetHighlighted(bool on) {
    highlighted_ = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (on)
        setStyleSheet("color: yellow; font-weight: bold; text-decoration: underline;");
    else
        setStyleSheet(QString("color: %1; font-weight: normal; text-decoration: none;")
                          .arg(guard_() ? "white" : "#8a9aa0"));
}

void TaskEntry::enterEvent(QEnterEvent*) {
    if (guard_()) SetHighlighted(true);
}

void TaskEntry::leaveEvent(QEvent*) { SetHighlighted(false); }

void TaskEntry::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (guard_()) {
        run_();
        return;
    }
    if (const std::string reason = refusal_ ? refusal_() : std::string(); !reason.empty())
        ShowMessage(reason, kAppTitle, MsgIcon::Information);
}

}  // namespace ww
