#include "shell/ui/copy_folder_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ww {

const CopyFolderDialog::Texts CopyFolderDialog::kBackup = {
    "Wagewright Client Backup",
    "You are about to make a backup of your current client file. If you are backing-up to a "
    "removable storage device (such as a USB flash drive), connnect it to your system before "
    "clicking Ok. Use the Restore command to retrieve your backup.",
    "Select the backup to folder"};

const CopyFolderDialog::Texts CopyFolderDialog::kRestore = {
    "Wagewright Restore Client Backup",
    "You are about to restore your current client file from a previous backup. If you are "
    "restoring from a removable storage device (such as a USB flash drive), connect it to your "
    "system before clicking Ok.",
    "Select the folder to restore from"};

CopyFolderDialog::CopyFolderDialog(const Texts& texts, const QString& clientPath,
                                   const QString& folder, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(texts.caption);
    const QFileInfo client(clientPath);
    auto* grid = new QGridLayout(this);
    QString name = client.fileName();
    grid->addWidget(new QLabel("File name:"), 0, 0);
    grid->addWidget(new QLabel(name.replace("&", "&&")), 0, 1, 1, 2);
    grid->addWidget(new QLabel("Folder:"), 1, 0);
    grid->addWidget(new QLabel(client.absolutePath()), 1, 1, 1, 2);
    auto* explanation = new QLabel(texts.explanation);
    explanation->setWordWrap(true);
    grid->addWidget(explanation, 2, 0, 1, 3);
    folder_ = new QLineEdit(folder);
    folder_->setObjectName("Folder");
    auto* browse = new QPushButton("&Browse");
    connect(browse, &QPushButton::clicked, this, [this, title = texts.browseTitle] {
        const QString chosen = QFileDialog::getExistingDirectory(this, title, folder_->text());
        if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    grid->addWidget(folder_, 3, 0, 1, 2);
    grid->addWidget(browse, 3, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 3);
    setMinimumWidth(480);
}

QString CopyFolderDialog::Folder() const { return folder_->text().trimmed(); }

}  // namespace ww
