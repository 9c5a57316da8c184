#pragma once

#include <QDialog>

#include "workflow/check_printing.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ww {

class TFrmDataModule;

// "Payroll Check Printing": the period's figures and the buttons that print all checks or one,
// and open the setup of pre-printed stock. A thin view over CheckPrinting.
class CheckPrintingWindow : public QDialog {
    Q_OBJECT

public:
    CheckPrintingWindow(TFrmDataModule& dm, const QString& helpFolder, QWidget* parent = nullptr);

private:
    void ShowButtons();
    void Print(bool one);

    TFrmDataModule& dm_;
    QString helpFolder_;
    CheckPrinting printing_;
    QCheckBox* advices_ = nullptr;
    QPushButton* printAll_;
    QPushButton* printOne_;
    QPushButton* setup_;
};

}  // namespace ww
