#pragma once

#include <string>

namespace ww {

class TFrmDataModule;

// The file name of a quarterly copy: `fileName` with "_1Q" .. "_4Q" for quarter 1..4 inserted
// before its first "."; unchanged for any other quarter (0 after a quarter close).
std::string QuarterlyCopyName(const std::string& fileName, int quarter);

// The Close Month command: after the user's confirmation the month-to-date column of every
// employee is cleared. False when the user did not confirm.
bool CloseMonth(TFrmDataModule& dm);

// The Close Quarter command: after the user's confirmation the client is copied into the
// QuarterlyData folder, then the month- and quarter-to-date columns, the base weeks and the
// company's quarter, Form 941 and Schedule B data are cleared. A failed copy clears nothing.
bool CloseQuarter(TFrmDataModule& dm);

}  // namespace ww
