#pragma once

#include <QDialog>

#include "workflow/prior_periods.h"

class QComboBox;

namespace ww {

class HistSheetView;
class TFrmDataModule;

// "Other Payroll Periods": one employee's stored periods added up over the pay dates chosen in
// a "from" and a "to" list, and "&Print".
class OtherPeriodsWindow : public QDialog {
    Q_OBJECT

public:
    OtherPeriodsWindow(const TFrmDataModule& dm, OtherPeriods::Opened opened,
                       QWidget* parent = nullptr);

    // Shows the window for the working employee while a period is stored.
    static void Run(const TFrmDataModule& dm, OtherPeriods::Opened opened, QWidget* parent);

private:
    void Fill();

    OtherPeriods model_;
    QComboBox* from_;
    QComboBox* to_;
    HistSheetView* sheet_;
};

}  // namespace ww
