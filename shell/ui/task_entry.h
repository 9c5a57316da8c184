#pragma once

#include <QLabel>
#include <functional>
#include <string>

namespace ww {

// One clickable line of the main window's task list. While its guard holds, the mouse
// highlights it (hand cursor, yellow, bold, underlined) and a click runs its command; while it
// does not, the line is greyed and a click says why, when `refusal` has a reason.
class TaskEntry : public QLabel {
    Q_OBJECT
public:
    TaskEntry(int tag, const QString& text, std::function<bool()> guard,
              std::function<void()> run, std::function<std::string()> refusal,
              QWidget* parent = nullptr);
    int Tag() const { return tag_; }
    bool Highlighted() const { return highlighted_; }
    // Greys the line or shows it again as its guard now says.
    void Refresh();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetHighlighted(bool on);

    int tag_;
    std::function<bool()> guard_;
    std::function<void()> run_;
    std::function<std::string()> refusal_;
    bool highlighted_ = false;
};

}  // namespace ww
