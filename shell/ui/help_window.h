#pragma once

#include <QString>

class QWidget;

namespace ww {

// The program's help: its HTML pages shown in a browser window of their own.
class HelpWindow {
public:
    static void Show(const QString& folder, const QString& page, QWidget* parent);
};

}  // namespace ww
