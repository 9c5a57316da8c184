#include "reports/ui/frm_form_type.h"
#include "reports/ui/ok_cancel_row.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ww {

TFrmFormType::TFrmFormType(PrintChoices& choices, QWidget* parent)
    : QDialog(parent), choices_(choices) {
    setWindowTitle(QStringLiteral("Form W-2 Type"));
    choices.maskSsn = true;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select a Form Type to print")));
    const char* names[] = {"Employee Copy", "Employer Copy", "State Filing Copy", "SSA Laser Copy"};
    for (int i = 0; i < 4; ++i) {
        types_[i] = new QRadioButton(QString::fromLatin1(names[i]));
        layout->addWidget(types_[i]);
    }
    types_[static_cast<int>(choices.w2CopyType)]->setChecked(true);
    mask_ = new QCheckBox(QStringLiteral("&Mask SSN on Employee/Employer Copy"));
    mask_->setChecked(true);
    layout->addWidget(mask_);
    layout->addLayout(OkCancelRow(this));
}

void TFrmFormType::done(int result) {
    for (int i = 0; i < 4; ++i)
        if (types_[i]->isChecked()) choices_.w2CopyType = static_cast<W2CopyType>(i);
    choices_.maskSsn = mask_->isChecked();
    QDialog::done(result);
}

}  // namespace ww
