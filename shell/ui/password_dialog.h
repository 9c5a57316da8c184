#pragma once

#include <QDialog>

class QLineEdit;

namespace ww {

class TFrmDataModule;

// "Set/Change Password": two masked fields that open empty; OK with both blank removes the
// password, otherwise the checks run and the new password is stored as a hash.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(TFrmDataModule& data, QWidget* parent = nullptr);
    QLineEdit* PasswordField() const { return password_; }
    QLineEdit* ConfirmField() const { return confirm_; }
    void accept() override;

private:
    TFrmDataModule& data_;
    QLineEdit* password_;
    QLineEdit* confirm_;
};

}  // namespace ww
