#pragma once

#include <QComboBox>

namespace ww {

// The state code box: the 54 jurisdiction codes from AK to WY. A letter selects the first code
// that begins with it, and the next one on each further press (MA, MD, ME, ...); Backspace and
// Delete clear the selection when OkToDel is set. Other typed characters do nothing.
class TStateEdit : public QComboBox {
    Q_OBJECT

public:
    explicit TStateEdit(QWidget* parent = nullptr);

    bool OkToDel = true;

    // The selected code; empty when none is selected.
    QString Code() const { return currentText(); }
    // Selects a code of the list (case ignored); anything else clears the selection.
    void SetCode(const QString& code);

    QSize sizeHint() const override { return {50, 21}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ww
