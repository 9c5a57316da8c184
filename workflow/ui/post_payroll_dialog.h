#pragma once

#include <QDialog>
#include <functional>

class QPushButton;

namespace ww {

class TFrmDataModule;

// "Wagewright Post Current Payroll": the confirmation of the posting. "&Backup" runs the backup
// command and, when it ended without error, moves the focus to "&Post".
class PostPayrollDialog : public QDialog {
    Q_OBJECT

public:
    PostPayrollDialog(TFrmDataModule& dm, std::function<void()> backup, QWidget* parent = nullptr);

    QPushButton* PostButton() const { return post_; }

private:
    TFrmDataModule& dm_;
    QPushButton* post_;
};

}  // namespace ww
