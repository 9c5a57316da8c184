#pragma once

#include <QDialog>
#include <array>

#include "workflow/user_field_actions.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace ww {

class TDollarEdit;
class TFrmDataModule;

// "User Defined Field Action Setup": a thin view over UserFieldActions for one user item of
// the working employee. Closing it in any way stores the values shown into that employee.
class UserFieldActionDialog : public QDialog {
    Q_OBJECT

public:
    UserFieldActionDialog(TFrmDataModule& dm, int item, const QString& helpFolder,
                          QWidget* parent = nullptr);

    void done(int result) override;

protected:
    // Esc does not close this dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show();
    void StoreAmounts();
    void Ok();
    void Cancel();
    void ApplyToAll();

    UserFieldActions model_;
    QLineEdit* name_;
    TDollarEdit* multiplier_;
    TDollarEdit* maximum_;
    QButtonGroup* actions_;
    std::array<QCheckBox*, 3> flags_{};  // in UserFlag order
};

}  // namespace ww
