#pragma once

#include <QDialog>

class QLineEdit;

namespace ww {

// The backup and restore dialogs: the client's file name and folder, an explanation, and the
// folder to copy to or from, with a folder picker.
class CopyFolderDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString caption;
        QString explanation;
        QString browseTitle;
    };
    static const Texts kBackup;
    static const Texts kRestore;

    CopyFolderDialog(const Texts& texts, const QString& clientPath, const QString& folder,
                     QWidget* parent = nullptr);
    QLineEdit* FolderField() const { return folder_; }
    QString Folder() const;

private:
    QLineEdit* folder_;
};

}  // namespace ww
