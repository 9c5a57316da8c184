#pragma once

#include <string>

namespace ww {

struct CompanyRec;

// What the status line says once a command that changes the client has done its work.
std::string AutomaticDoneText(int processed);
// After posting: the next pay period, which posting has set up.
std::string PostingDoneText(const CompanyRec& company);
std::string MonthClosedText();
std::string QuarterClosedText();
std::string PasswordDoneText(const CompanyRec& company);

}  // namespace ww
