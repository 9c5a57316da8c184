#pragma once

#include <QDialog>

#include "store/federal_rec.h"

namespace ww {

class TFrmDataModule;

// "Federal Withholding Tax Rates Tables ...": the federal record, its three withholding tables
// and the year's rates and wage bases. Outside table-maintenance mode every field is read-only
// and closing changes nothing; in that mode closing writes the values shown, with the derived
// maxima, to the federal table file.
class TFrmFederal : public QDialog {
    Q_OBJECT
public:
    // The screen shrinks to `scalingPct` of its size when that is below 100.
    TFrmFederal(TFrmDataModule& dm, bool maintenance, int scalingPct = 100,
                QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MoveRecord(bool store, FederalRec& federal);

    TFrmDataModule& dm_;
    bool maintenance_;
};

}  // namespace ww
