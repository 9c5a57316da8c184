#include "reports/ui/frm_form_copy.h"
#include "reports/ui/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ww {

TFrmFormCopy::TFrmFormCopy(const QString& formName, PrintChoices& choices, QWidget* parent)
    : QDialog(parent), choices_(choices) {
    setWindowTitle(formName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select a Form Type to print")));
    filing_ = new QRadioButton(QStringLiteral("Filing Copy"));
    file_ = new QRadioButton(QStringLiteral("File Copy"));
    (choices.formCopy == FormCopy::File ? file_ : filing_)->setChecked(true);
    layout->addWidget(filing_);
    layout->addWidget(file_);
    layout->addLayout(OkCancelRow(this));
}

void TFrmFormCopy::done(int result) {
    choices_.formCopy = file_->isChecked() ? FormCopy::File : FormCopy::Filing;
    QDialog::done(result);
}

}  // namespace ww
