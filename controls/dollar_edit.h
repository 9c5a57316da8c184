#pragma once

#include <QColor>
#include <QLineEdit>

#include "common/dollar_field.h"

namespace ww {

// The money field. It carries its amount through its text: Value reads the text, SetValue
// shows the amount with grouped thousands (and "$" with Currency), in red when negative.
// Typing follows the field's Rules(); "C" or a double-click opens the calculator.
class TDollarEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDollarEdit(QWidget* parent = nullptr);

    // Digits, minus key, range, currency and required setting, and the typing rules.
    DollarField& Rules() { return rules_; }
    const DollarField& Rules() const { return rules_; }

    double Value() const;
    void SetValue(double amount);

    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);

    QSize sizeHint() const override { return {121, 21}; }

signals:
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Applies the typing rules; true when the edit should insert the character.
    bool Type(char32_t ch);
    void ShowAmount();  // display step
    void ReadText();    // read step
    void OpenCalculator();
    void SetBackground(const QColor& color);

    DollarField rules_;
    double fieldValue_ = 0;
    QColor fontColor_;
    QColor defaultColor_;
    bool entered_ = false;
};

}  // namespace ww
