#pragma once

#include <QDialog>
#include <array>

#include "calc/company_screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QAction;
class QToolButton;

namespace ww {

class TDollarEdit;
class TStateEdit;
struct ShellSettings;

// "Company Data": the working company record, its state section for one jurisdiction at a
// time with a five-button state navigator, and the two payment addresses of the settings.
// Closing runs the company check; the screen stays open until it passes.
class TFrmCompany : public QDialog {
    Q_OBJECT
public:
    TFrmCompany(TFrmDataModule& dm, ShellSettings& shell, bool paymentSetup,
                QWidget* parent = nullptr);

    CompanyScreen& Model() { return model_; }
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowRecord();
    void StoreRecord();
    void ShowStateSection();
    void StoreStateSection();
    void UpdateEnabling();
    void Navigate(TNavigationButtons button);
    bool Failed(const FieldCheck& error);

    TFrmDataModule& dm_;
    ShellSettings& shell_;
    CompanyScreen model_;
    QLineEdit* federalAddress_;
    QLineEdit* stateAddress_;
    TStateEdit* state_;
    QLineEdit* phone_;
    QLineEdit* fax_;
    QLineEdit* federalId_;
    QLineEdit* designeePhone_;
    QCheckBox* depositStat_;
    QCheckBox* dirDeposit_;
    QCheckBox* includeTips_;
    QCheckBox* designee_;
    QCheckBox* printDate_;
    QCheckBox* signForm_;
    QCheckBox* foreignAdr_;
    QLabel* currentState_;
    TDollarEdit* unempRate_;
    TDollarEdit* disbRate_;
    TDollarEdit* unempMax_;
    TDollarEdit* disbMax_;
    QAction* njCommand_;
    std::array<QToolButton*, 5> navButtons_{};
};

}  // namespace ww
