#pragma once

#include <QDialog>

class QListWidget;

namespace ww {

// Window scaling: a percentage from 100 down to 85.
class ScalingDialog : public QDialog {
    Q_OBJECT
public:
    ScalingDialog(int current, QWidget* parent = nullptr);
    int Percentage() const;

private:
    QListWidget* list_;
};

}  // namespace ww
