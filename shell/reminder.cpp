#include "shell/reminder.h"

namespace ww {

std::optional<std::string> ReminderText(int month, int day) {
    static const char* const kQuarter =
        "The payroll which has just been posted may have~been  the  final  pay  period of the "
        "quarter.  Check~your records  and  if  this  is the case,  don't forget~to execute the "
        "\"Close Quarter\" command.";
    static const char* const kMonth =
        "The payroll which has just been posted may have~been  the  final  pay  period  of  the "
        "month. Check~your  records  and  if this is the case,  don't forget~to execute the "
        "\"Close Month\" command.";
    // The day after which the last pay date of each month may have fallen; 0: never.
    struct Rule {
        int after;
        const char* text;
    };
    static const Rule kRules[12] = {
        {24, kMonth},   {21, kMonth},   {24, kQuarter}, {23, kMonth},
        {24, kMonth},   {23, kQuarter}, {24, kMonth},   {24, kMonth},
        {23, kQuarter}, {24, kMonth},   {23, kMonth},   {0, nullptr},
    };
    if (month < 1 || month > 12) return std::nullopt;
    const Rule& rule = kRules[month - 1];
    if (rule.text == nullptr || day <= rule.after) return std::nullopt;
    return std::string(rule.text);
}

}  // namespace ww
