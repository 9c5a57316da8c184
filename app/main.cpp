#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "common/message.h"
#include "shell/ui/qt_message_handler.h"

// Until the main window of the shell lands, the program opens an empty main window with its
// caption and status line.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ww::kAppTitle.data(), ww::kAppTitle.size()));
    ww::QtMessageHandler messages;
    ww::SetMessageHandler(&messages);
    ww::SetBusyHandler(&messages);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Wagewright Version " WW_VERSION));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("No Client File Open")));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
