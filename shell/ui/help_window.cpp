#include "shell/ui/help_window.h"

#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/message.h"

namespace ww {

void HelpWindow::Show(const QString& folder, const QString& page, QWidget* parent) {
    const QString path = folder + "/" + page;
    if (!QFileInfo::exists(path)) {
        ShowError("The help page cannot be found:~" + path.toStdString());
        return;
    }
    QDialog window(parent);
    window.setWindowTitle("Wagewright 2020 Help");
    window.resize(720, 560);
    auto* layout = new QVBoxLayout(&window);
    auto* browser = new QTextBrowser;
    browser->setOpenExternalLinks(true);
    browser->setSearchPaths({folder});
    browser->setSource(QUrl::fromLocalFile(path));
    layout->addWidget(browser);
    window.exec();
}

}  // namespace ww
