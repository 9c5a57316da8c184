#pragma once

#include <QDialog>
#include <vector>

#include "store/indexed_array.h"
#include "workflow/recurring_entries.h"

class QCheckBox;
class QPushButton;

namespace ww {

class TDateEdit;
class TDollarEdit;
class TFilterEdit;
class TFrmDataModule;
class TRSNavigator;

// "Recurring Payroll Entries": a thin view over RecurringEntries. With `moving` its navigator
// walks all employees; without it (opened from manual entry) the window stays on the current
// employee.
class RecurringEntriesWindow : public QDialog {
    Q_OBJECT

public:
    RecurringEntriesWindow(TFrmDataModule& dm, bool moving, const QString& helpFolder,
                           QWidget* parent = nullptr);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Amount {
        const RecurringAmount* amount;
        TDollarEdit* edit;
    };

    template <typename Field>
    void Watch(Field* field);
    RecurringEdit Read() const;
    void Fill();
    void SetupFields();
    void EnableGroupTermLife();
    void OpenSetup();

    TFrmDataModule& dm_;
    QString helpFolder_;
    RecurringEntries model_;
    std::vector<Amount> amounts_;
    OneBased<TDollarEdit*, kUserItemCount> userAmounts_{};
    OneBased<TFilterEdit*, kUserItemCount> names_{};
    QCheckBox* autoCalc_;
    TDateEdit* dateOfBirth_;
    TRSNavigator* navigator_;
    QPushButton* setup_;
};

}  // namespace ww
