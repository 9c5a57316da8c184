#pragma once

#include <QDialog>

#include "workflow/check_generator.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ww {

class TFilterEdit;
class TFrmDataModule;

// "Payroll Check Generator Setup": the bank data, the check's third of the sheet, the check
// number's place in the MICR line, the stub and the starting check number. A thin view over
// CheckGeneratorSetup.
class CheckGeneratorDialog : public QDialog {
    Q_OBJECT

public:
    // Refuses (throws) a browse-only client before the dialog exists.
    CheckGeneratorDialog(TFrmDataModule& dm, const QString& helpFolder, QWidget* parent = nullptr);

    void reject() override;

private:
    void ReadFields();
    void ShowStates();
    void ProcessClicked();

    CheckGeneratorSetup setup_;
    QCheckBox* generate_;
    TFilterEdit* texts_[7];
    QRadioButton* positions_[3];
    QRadioButton* numberPositions_[2];
    QCheckBox* stub_;
    QPushButton* process_;
    QPushButton* cancel_;
    QPushButton* test_;
};

}  // namespace ww
