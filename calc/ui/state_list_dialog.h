#pragma once

#include <QDialog>

class QListWidget;

namespace ww {

// "State Code List": the 54 codes in their fixed order under the caller's prompt. Ok or a
// double-click chooses the highlighted code, Cancel or Esc none.
class TFrmStateList : public QDialog {
    Q_OBJECT
public:
    TFrmStateList(const QString& prompt, QWidget* parent = nullptr);
    // The chosen 0-based position, -1 for none.
    int Selected() const { return selected_; }
    QListWidget* List() const { return list_; }
    void accept() override;

    // Shows the list modally and gives the choice.
    static int Choose(const QString& prompt, QWidget* parent);

private:
    QListWidget* list_;
    int selected_ = -1;
};

}  // namespace ww
