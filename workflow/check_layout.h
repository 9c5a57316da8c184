#pragma once

#include <array>
#include <string_view>

#include "store/company_rec.h"

namespace ww {

// Where an item prints: inches from the left edge and from the top of the page. A position is
// used only when both values are above 0.
struct PrintPosition {
    double left = 0;
    double top = 0;
    bool Used() const { return left > 0 && top > 0; }
};

// The print positions of a check and whether it has a stub.
struct CheckLayout {
    PrintPosition payee;
    PrintPosition name;     // the employee's name in the address block
    PrintPosition address;  // street address, the city/state/ZIP line below it
    PrintPosition date;
    PrintPosition amount;
    PrintPosition amountText;
    PrintPosition stub;
    bool printStub = false;
};

// The fourteen position values in the order of the company record: vpFullName, hpFullName,
// vpAddress1, hpAddress1, vpAddress2, hpAddress2, vpCheckDate, hpCheckDate, vpAmount, hpAmount,
// vpAmountText, hpAmountText, vpCheckStub, hpCheckStub. A vp value is the distance from the
// left edge, an hp value the distance from the top.
struct CheckLayoutValues {
    std::array<double, 14> values{};
    bool printStub = false;
};

CheckLayoutValues CheckLayoutValuesOf(const CompanyRec& company);
void StoreCheckLayout(const CheckLayoutValues& layout, CompanyRec& company);
CheckLayout CheckLayoutOf(const CheckLayoutValues& layout);

// Complete: payee, date, amount and amount in words all set, and both stub values when the
// stub prints.
bool CheckLayoutComplete(const CheckLayoutValues& layout);

// A generated check in the third of the sheet given by CheckPosition (0 top, 1 middle,
// 2 bottom; any other value counts as top): the offset of the check from the top of the sheet,
// the name of its background page, and its fixed print positions. The stub lies below a check
// in the top or middle third and above one in the bottom third.
double CheckPageOffset(int checkPosition);
std::string_view CheckPageName(int checkPosition);
CheckLayout GeneratedCheckLayout(int checkPosition, bool printStub);

}  // namespace ww
