#pragma once

#include <QDialog>

#include "workflow/pay_period.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ww {

class TDateEdit;
class TFrmDataModule;

// "Payroll Processing Setup": the pay period dates, the pay date, the starting check number
// and the pay frequency of the period. A thin view over PayPeriodSetup.
class PayPeriodDialog : public QDialog {
    Q_OBJECT

public:
    // Refuses (throws) a browse-only client before the dialog exists.
    PayPeriodDialog(TFrmDataModule& dm, const QString& helpFolder, QWidget* parent = nullptr);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ProcessClicked();
    void ReadFields();
    void ShowCloseButtons();
    void Finish(int result);

    PayPeriodSetup setup_;
    TDateEdit* from_;
    TDateEdit* to_;
    TDateEdit* payDate_;
    QLineEdit* startChkNum_;
    QRadioButton* frequencies_[5];
    QPushButton* process_;
    QPushButton* closeMonth_;
    QPushButton* closeQuarter_;
    QPushButton* cancel_;
};

}  // namespace ww
