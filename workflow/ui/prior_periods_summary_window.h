#pragma once

#include <QDialog>

#include "workflow/prior_periods.h"

namespace ww {

class TFrmDataModule;

// "Prior Payroll Periods Summary": one stored period added up over every employee, and
// "&Print".
class PriorPeriodsSummaryWindow : public QDialog {
    Q_OBJECT

public:
    PriorPeriodsSummaryWindow(TFrmDataModule& dm, int slot, QWidget* parent = nullptr);

private:
    HistSheet sheet_;
};

}  // namespace ww
