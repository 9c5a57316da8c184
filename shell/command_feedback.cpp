#include "shell/command_feedback.h"

#include "store/client_password.h"
#include "store/company_rec.h"

namespace ww {

std::string AutomaticDoneText(int processed) {
    return "Automatic processing done: " + std::to_string(processed) +
           (processed == 1 ? " employee" : " employees") + " processed.";
}

std::string PostingDoneText(const CompanyRec& c) {
    return "Payroll posted. The next pay period is " + c.PayDateFrom.Str() + " to " +
           c.PayDateTo.Str() + ".";
}

std::string MonthClosedText() {
    return "The month has been closed.";
}

std::string QuarterClosedText() {
    return "The quarter has been closed; a copy of the client is in the QuarterlyData folder.";
}

std::string PasswordDoneText(const CompanyRec& c) {
    return HasClientPassword(c) ? "The client file is now password protected."
                                : "The client file's password has been removed.";
}

}  // namespace ww
