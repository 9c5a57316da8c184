#pragma once

#include <QDialog>

#include "workflow/prior_periods.h"

class QComboBox;
class QPushButton;
class QToolButton;

namespace ww {

class HistSheetView;
class TFrmDataModule;
class TRSNavigator;

// "Prior Payroll Periods": one employee's stored period, a pay-date list with its four slot
// buttons, the employee navigator (its keys work on the whole window), and "P&rint",
// "&Summary", "&Other" and "&Close".
class PriorPeriodsWindow : public QDialog {
    Q_OBJECT

public:
    PriorPeriodsWindow(TFrmDataModule& dm, QWidget* parent = nullptr);

    // The Prior Payroll Periods command: shows the window while a period is stored.
    static void Run(TFrmDataModule& dm, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void MoveSlot(SlotMove move);

    TFrmDataModule& dm_;
    PriorPeriods model_;
    QComboBox* payDates_;
    QToolButton* slotButtons_[4];
    TRSNavigator* navigator_;
    HistSheetView* sheet_;
    QPushButton* other_;
};

}  // namespace ww
