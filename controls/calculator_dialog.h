#pragma once

#include <QDialog>

#include "common/calculator.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace ww {

// The calculator pop-up of a money field: the keys of its buttons work from the keyboard,
// Enter is "=", Esc closes without putting, Home moves it to the top left of the screen.
class TFrmCalculator : public QDialog {
    Q_OBJECT

public:
    // `fieldText` is the calling field's text; `roundDigits` its cent digits.
    TFrmCalculator(const QString& fieldText, int roundDigits, QWidget* parent = nullptr);

    bool PutKey() const { return calc_.PutKey(); }
    QString Display() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* AddButton(const QString& caption, const QString& hint, int row, int column,
                           char32_t key);
    void Press(char32_t key);
    void Refresh();

    Calculator calc_;
    QLabel* display_;
    QGridLayout* keys_;
    QPushButton* recall_ = nullptr;
};

}  // namespace ww
