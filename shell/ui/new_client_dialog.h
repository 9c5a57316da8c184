#pragma once

#include <QDialog>

class QLineEdit;

namespace ww {

// Asks for the name of a new client: at most 50 letters, digits, blanks and ' ! # $ % & ( )
// - _ { } @. Enter accepts, Escape cancels; a blank name counts as cancelling.
class NewClientDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewClientDialog(QWidget* parent = nullptr);
    QLineEdit* NameField() const { return name_; }
    QString Name() const;
    // The name typed, or empty when cancelled.
    static QString Ask(QWidget* parent);

private:
    QLineEdit* name_;
};

}  // namespace ww
