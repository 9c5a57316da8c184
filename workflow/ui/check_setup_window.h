#pragma once

#include <QDialog>

#include "workflow/check_setup.h"

class QCheckBox;
class QPushButton;

namespace ww {

class TDollarEdit;
class TFrmDataModule;

// "Check Printing Setup": the print positions of checks on pre-printed stock, measured with
// the help of a printed grid and checked with a test print. A thin view over
// CheckPrintingSetup.
class CheckSetupWindow : public QDialog {
    Q_OBJECT

public:
    CheckSetupWindow(TFrmDataModule& dm, const QString& helpFolder, QWidget* parent = nullptr);

private:
    void ReadFields();
    void ProcessClicked();
    void ShowButtons();
    void Print(bool (CheckPrintingSetup::*print)());

    CheckPrintingSetup setup_;
    TDollarEdit* fields_[14];
    QCheckBox* printStub_;
    QPushButton* test_;
    QPushButton* cancel_;
};

}  // namespace ww
