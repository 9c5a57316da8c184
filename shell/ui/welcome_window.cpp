#include "shell/ui/welcome_window.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace ww {

WelcomeWindow::WelcomeWindow(const QString& versionText, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("WelcomeWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(420, 240);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("Wagewright 2020");
    title->setObjectName("WelcomeTitle");
    auto* subtitle = new QLabel("Payroll for small employers and their bookkeepers");
    auto* version = new QLabel(versionText);
    version->setObjectName("WelcomeVersion");
    for (QLabel* label : {title, subtitle, version}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
}

void WelcomeWindow::ShowFor(int milliseconds) {
    if (parentWidget()) {
        const QPoint centre = parentWidget()->geometry().center();
        move(centre - rect().center());
    }
    show();
    raise();
    QTimer::singleShot(milliseconds, this, &QWidget::close);
}

}  // namespace ww
