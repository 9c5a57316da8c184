#include "workflow/processing_notices.h"

#include "calc/work_city.h"
#include "common/message.h"

namespace ww {

void ProcessingNotices::Add(const EmployeeRec& e) {
    if (LacksWorkCity(e)) withoutCity_.push_back(e.FullName.Str() + " (" + e.CityName.Str() + ")");
}

void ProcessingNotices::Show() const {
    if (withoutCity_.empty()) return;
    std::string text =
        "No city tax was withheld for these employees: their work city is not in the city "
        "tables. Choose the city again on the employee screen.~";
    for (const std::string& name : withoutCity_) text += "~" + name;
    ShowMessage(text, kAppTitle, MsgIcon::Warning);
}

}  // namespace ww
