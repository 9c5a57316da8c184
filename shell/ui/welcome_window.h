#pragma once

#include <QWidget>

namespace ww {

// The window shown for a moment at start-up with the program's name and version.
class WelcomeWindow : public QWidget {
    Q_OBJECT
public:
    WelcomeWindow(const QString& versionText, QWidget* parent = nullptr);
    // Shows the window and closes (and deletes) it after the given time.
    void ShowFor(int milliseconds);
};

}  // namespace ww
