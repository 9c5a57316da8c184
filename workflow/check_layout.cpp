#include "workflow/check_layout.h"

namespace ww {

CheckLayoutValues CheckLayoutValuesOf(const CompanyRec& company) {
    CheckLayoutValues layout;
    for (int i = 0; i < 12; ++i) layout.values[i] = company.CheckLayout(i + 1);
    layout.values[12] = company.vpCheckStub;
    layout.values[13] = company.hpCheckStub;
    layout.printStub = company.PrintStub;
    return layout;
}

void StoreCheckLayout(const CheckLayoutValues& layout, CompanyRec& company) {
    for (int i = 0; i < 12; ++i) company.CheckLayout(i + 1) = layout.values[i];
    company.vpCheckStub = layout.values[12];
    company.hpCheckStub = layout.values[13];
    company.PrintStub = layout.printStub;
}

CheckLayout CheckLayoutOf(const CheckLayoutValues& layout) {
    const auto& v = layout.values;
    CheckLayout l;
    l.payee = {v[0], v[1]};
    l.name = {v[2], v[3]};
    l.address = {v[4], v[5]};
    l.date = {v[6], v[7]};
    l.amount = {v[8], v[9]};
    l.amountText = {v[10], v[11]};
    l.stub = {v[12], v[13]};
    l.printStub = layout.printStub;
    return l;
}

bool CheckLayoutComplete(const CheckLayoutValues& layout) {
    const auto& v = layout.values;
    for (int i : {0, 1, 6, 7, 8, 9, 10, 11})
        if (v[i] == 0) return false;
    return !layout.printStub || (v[12] != 0 && v[13] != 0);
}

double CheckPageOffset(int checkPosition) {
    if (checkPosition == 1) return 3.5;
    if (checkPosition == 2) return 7.0;
    return 0;
}

std::string_view CheckPageName(int checkPosition) {
    if (checkPosition == 1) return "CheckMiddle";
    if (checkPosition == 2) return "CheckBottom";
    return "CheckTop";
}

CheckLayout GeneratedCheckLayout(int checkPosition, bool printStub) {
    const double f = CheckPageOffset(checkPosition);
    CheckLayout l;
    l.payee = {1.0, f + 1.47};
    l.name = {1.0, f + 2.17};
    l.address = {1.0, f + 2.33};
    l.date = {6.1, f + 0.75};
    l.amount = {6.3, f + 1.4};
    l.amountText = {0.3, f + 1.83};
    l.stub = {0.1, checkPosition == 2 ? 3.72 : f + 3.72};
    l.printStub = printStub;
    return l;
}

}  // namespace ww
