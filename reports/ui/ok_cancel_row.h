#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace ww {

// The "&Ok" (default) and "&Cancel" buttons at the right of a choice dialog's last row.
inline QHBoxLayout* OkCancelRow(QDialog* dialog) {
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

}  // namespace ww
