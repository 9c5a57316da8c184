#pragma once

#include <QDialog>
#include <QPalette>
#include <QPointer>

#include "store/employee_rec.h"

namespace ww {

// "Form W-4 Employee's Withholding Certificate": the 2020 form's Step 1 to Step 4 laid out as on
// the form. "&Process" checks the entries and closes with Accepted; "&Cancel" asks first.
class TFrmW4 : public QDialog {
    Q_OBJECT
public:
    // `employee` gives Step 1, the marital status, 4(c) and the W-4 entries to start from.
    explicit TFrmW4(const EmployeeRec& employee, QWidget* parent = nullptr);
    ~TFrmW4() override;

    // After "&Process": the employee with the dialog's entries and the Step 3 total.
    const EmployeeRec& Result() const { return employee_; }

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowFields();
    void StoreFields();
    void UpdateBox3();
    void FollowFormYear();
    void Highlight(QWidget* old, QWidget* now);

    EmployeeRec employee_;
    QPointer<QWidget> highlighted_;
    QPalette highlightedPalette_;
};

}  // namespace ww
