#pragma once

#include <QDialog>
#include <QMap>

#include "store/preparer_rec.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ww {

// "Paid Preparer's Information": edits the preparer record; OK checks the fields in order and
// keeps the dialog open on the first error.
class PreparerDialog : public QDialog {
    Q_OBJECT
public:
    PreparerDialog(PreparerRec& preparer, QWidget* parent = nullptr);
    QWidget* Field(const QString& name) const { return fields_.value(name); }
    void accept() override;

private:
    PreparerRec Entered() const;

    PreparerRec& preparer_;
    QMap<QString, QWidget*> fields_;
    QLineEdit *name_, *firm_, *address_, *city_, *zip_, *phone_, *ein_, *ptin_;
    QComboBox* state_;
    QCheckBox *selfEmployed_, *printDate_, *signForm_;
};

}  // namespace ww
