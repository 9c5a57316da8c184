#pragma once

#include <QDialog>

#include "reports/output/print_choices.h"

class QRadioButton;

namespace ww {

// Asks whether a form prints as the filing copy or as a file copy, starting from the last
// choice; the choice is kept when the dialog closes. Accepted means: print.
class TFrmFormCopy : public QDialog {
    Q_OBJECT
public:
    TFrmFormCopy(const QString& formName, PrintChoices& choices, QWidget* parent = nullptr);
    void done(int result) override;

private:
    PrintChoices& choices_;
    QRadioButton* filing_;
    QRadioButton* file_;
};

}  // namespace ww
