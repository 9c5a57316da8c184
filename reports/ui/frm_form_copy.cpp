#include "reports/ui/frm_form_copy.h"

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
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void TFrmFormCopy::done(int result) {
    choices_.formCopy = file_->isChecked() ? FormCopy::File : FormCopy::Filing;
    QDialog::done(result);
}

}  // namespace ww
