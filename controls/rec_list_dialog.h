#pragma once

#include <QDialog>
#include <vector>

#include "store/employee_index.h"

namespace ww {

class TFrmDataModule;
class TTabbedListBox;

// The employee list: the index's names with a tab stop at 19 characters, sized by the number of
// employees. Ok, Enter or a double-click on a highlighted line choose it; Cancel and Esc do not.
class TFrmRecList : public QDialog {
    Q_OBJECT

public:
    // Width of the dialog; its heights come from RecListGeometryFor.
    static constexpr int kWidth = 300;

    explicit TFrmRecList(const std::vector<RecIndexData>& index, QWidget* parent = nullptr);

    // The chosen list position; -1 for none.
    int Selected() const { return selected_; }
    TTabbedListBox* List() const { return list_; }

    void accept() override;
    void reject() override;

private:
    TTabbedListBox* list_;
    int selected_ = -1;
};

// Shows the employee list over `parent` (see the core ShowEmployeeList): a choice makes that
// employee current and gives true.
bool ShowEmployeeList(TFrmDataModule& dm, QWidget* parent);

}  // namespace ww
