#include "calc/ui/state_list_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/states.h"

namespace ww {

TFrmStateList::TFrmStateList(const QString& prompt, QWidget* parent) : QDialog(parent) {
    setObjectName("FrmStateList");
    setWindowTitle("State Code List");
    list_ = new QListWidget;
    for (std::string_view code : kStateCodes)
        list_->addItem(QString::fromLatin1(code.data(), static_cast<int>(code.size())));
    connect(list_, &QListWidget::itemDoubleClicked, this, &TFrmStateList::accept);
    auto* ok = new QPushButton("&Ok");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel");
    connect(ok, &QPushButton::clicked, this, &TFrmStateList::accept);
    connect(cancel, &QPushButton::clicked, this, &TFrmStateList::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt));
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(200, 300);
}

void TFrmStateList::accept() {
    selected_ = list_->currentRow();
    QDialog::accept();
}

int TFrmStateList::Choose(const QString& prompt, QWidget* parent) {
    TFrmStateList dialog(prompt, parent);
    dialog.exec();
    return dialog.Selected();
}

}  // namespace ww
