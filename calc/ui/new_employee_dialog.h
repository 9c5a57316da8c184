#pragma once

#include <QDialog>

#include "calc/remembered_list.h"
#include "store/employee_rec.h"

namespace ww {

class TFrmDataModule;

// "Create New Employee": the personal, historical and processing fields of a new employee.
// "&Ok" checks them and appends the employee (closing with Accepted); "&Cancel" asks first.
// Entries of its "Form W-&4" go into the new employee too.
class TFrmNewEmployee : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNewEmployee(TFrmDataModule& dm, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenW4();

    TFrmDataModule& dm_;
    RememberedList departments_;
    RememberedList positions_;
    // The employee being entered: the new-record defaults, then the W-4 dialog's entries.
    EmployeeRec entered_{};
};

}  // namespace ww
