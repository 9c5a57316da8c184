#include "controls/calculator_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/field_focus.h"

namespace ww {

TFrmCalculator::TFrmCalculator(const QString& fieldText, int roundDigits, QWidget* parent)
    : QDialog(parent),
      calc_(fieldText.toStdString(), roundDigits),
      display_(new QLabel(this)),
      keys_(new QGridLayout) {
    setWindowTitle(QStringLiteral("CALCULATOR"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setMinimumHeight(32);
    display_->setStyleSheet(QStringLiteral(
        "background: black; color: #00e000; font-weight: bold; font-size: 14pt; padding: 3px;"));

    keys_->setSpacing(3);
    AddButton("AC", "Clear all (A)", 0, 0, 'A');
    AddButton("C", "Clear the display (C)", 0, 1, 'C');
    AddButton("+/-", "Change the sign (_)", 0, 2, '_');
    AddButton("Backspace", "Remove the last character (Backspace)", 0, 3, '\b');
    AddButton("Rnd", "Round to whole units (R)", 0, 4, 'R');
    const char* digitRows[] = {"789", "456", "123"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const char d = digitRows[r][c];
            AddButton(QString(QChar(d)), QStringLiteral("Digit %1").arg(d), r + 1, c, d);
        }
    AddButton("0", "Digit 0", 4, 0, '0');
    AddButton(".", "Decimal point (.)", 4, 1, '.');
    AddButton("=", "Result (= or Enter)", 4, 2, '=');
    AddButton("/", "Divide (/)", 1, 3, '/');
    AddButton("*", "Multiply (*)", 2, 3, '*');
    AddButton("-", "Subtract (-)", 3, 3, '-');
    AddButton("+", "Add (+)", 4, 3, '+');
    AddButton("Sto", "Store the display in memory (S)", 1, 4, 'S');
    AddButton("suM", "Add the display to memory (M)", 2, 4, 'M');
    recall_ = AddButton("rcL", "Recall the memory (L)", 3, 4, 'L');
    AddButton("%", "Percent (%)", 4, 4, '%');
    AddButton("Get", "Get the amount of the field (G)", 5, 0, 'G');
    AddButton("Put", "Put the display into the field (P)", 5, 1, 'P');

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display_);
    layout->addLayout(keys_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Refresh();
}

QPushButton* TFrmCalculator::AddButton(const QString& caption, const QString& hint, int row,
                                       int column, char32_t key) {
    auto* button = new QPushButton(caption, this);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);  // the keyboard belongs to the calculator
    button->setMinimumSize(44, 28);
    keys_->addWidget(button, row, column);
    connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
    return button;
}

QString TFrmCalculator::Display() const {
    return QString::fromStdString(calc_.Display());
}

void TFrmCalculator::Press(char32_t key) {
    if (calc_.Key(key) == Calculator::KeyOutcome::Put) {
        accept();
        return;
    }
    Refresh();
}

void TFrmCalculator::Refresh() {
    display_->setText(Display());
    recall_->setEnabled(calc_.RecallEnabled());
}

void TFrmCalculator::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            reject();
            return;
        case Qt::Key_Home:
            if (const QScreen* s = screen()) move(s->availableGeometry().topLeft());
            return;
        default:
            break;
    }
    const char32_t ch = TypedChar(event);
    if (ch != 0) Press(ch);
}

}  // namespace ww
