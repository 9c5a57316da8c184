#pragma once

#include <QDialog>
#include <array>

#include "reports/output/print_choices.h"

class QCheckBox;
class QRadioButton;

namespace ww {

// Asks which copy of Form W-2 to print, starting from the last choice, with "mask SSN" set
// afresh each time it opens; the choices are kept when the dialog closes. Accepted means: print.
class TFrmFormType : public QDialog {
    Q_OBJECT
public:
    TFrmFormType(PrintChoices& choices, QWidget* parent = nullptr);
    void done(int result) override;

private:
    PrintChoices& choices_;
    std::array<QRadioButton*, 4> types_;
    QCheckBox* mask_;
};

}  // namespace ww
