#include "workflow/negative_net_pay.h"

#include "common/message.h"
#include "common/rounding.h"
#include "workflow/employee_walk.h"

namespace ww {

bool NetPayBelowZero(const EmployeeRec& e) {
    return RoundCents(e.NetPay.Cur) < 0;
}

std::vector<std::string> EmployeesWithNetPayBelowZero(TFrmDataModule& dm) {
    std::vector<std::string> names;
    ForEachEmployee(dm, [&](EmployeeRec& e) {
        if (NetPayBelowZero(e)) names.push_back(e.FullName.Str());
        return false;
    });
    return names;
}

std::string NetPayBelowZeroText(const std::vector<std::string>& names) {
    std::string text = "The net pay of the following employees is below zero:~";
    for (const std::string& name : names) text += "~" + name;
    return text + "~~Correct their payroll in Manual Entry: no check can be printed for them.";
}

bool WarnNetPayBelowZero(const std::vector<std::string>& names) {
    if (names.empty()) return false;
    ShowMessage(NetPayBelowZeroText(names), kAppTitle, MsgIcon::Warning);
    return true;
}

}  // namespace ww
