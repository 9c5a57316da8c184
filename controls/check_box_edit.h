#pragma once

#include <QLineEdit>

namespace ww {

// A small box that shows "X" when checked, as the forms print it. Only the blank key and a
// click toggle it (not when read-only); every other key is swallowed, but Enter and Esc still
// reach the form.
class TCheckBoxEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TCheckBoxEdit(QWidget* parent = nullptr);

    // Checked exactly when the text is "X".
    bool Checked() const { return text() == QStringLiteral("X"); }
    void SetChecked(bool checked);

    QSize sizeHint() const override { return {21, 21}; }

signals:
    // After a click has toggled the box.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    void Toggle();
};

}  // namespace ww
