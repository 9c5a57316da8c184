#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace ww {

class TFrmDataModule;

// The prompt for the password of a client being opened: `caption` over the one masked field
// with `prompt`; the entry on OK, nothing on Cancel.
std::optional<std::string> AskFilePassword(QWidget* parent, std::string_view caption,
                                           std::string_view prompt);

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
