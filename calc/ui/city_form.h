#pragma once

#include <QDialog>

#include "calc/city_screen.h"

namespace ww {

class TRSNavigator;

// "City Tax Rates Tables": one city's tax table record at a time, with a navigator that also
// appends and deletes cities. Record 1, the city "NONE", is shown with every field disabled.
// Leaving a record (except by Delete) or closing runs the city table check and saves it.
class TFrmCity : public QDialog {
    Q_OBJECT
public:
    // The screen shrinks to `scalingPct` of its size when that is below 100.
    TFrmCity(TFrmDataModule& dm, int scalingPct = 100, QWidget* parent = nullptr);

    CityScreen& Model() { return model_; }
    TRSNavigator* Navigator() const { return navigator_; }
    // The pop-up command "Calculate Tax Amount".
    void CalculateTaxAmount();
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MoveRecord(bool store);
    void ShowRecord();
    // A flat credit and the credit per allowance of the same column exclude each other.
    void LockCredits();

    TFrmDataModule& dm_;
    CityScreen model_;
    TRSNavigator* navigator_;
};

}  // namespace ww
