#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

class TFrmDataModule;

// The direct-deposit file beside the client: its .P20 path with the extension ".txt".
std::filesystem::path DirectDepositFileName(const std::string& clientFileName);

// Whether an employee gets a line: direct deposit set and a net pay above 0.
bool HasDirectDepositLine(const EmployeeRec& employee);

// The line of one employee (without its line end): the company's account ID, the name cut to
// 22 characters, account, routing number, employee ID, net pay "0.00", the pay date's day and
// the transaction code 22 (checking) or 32 (savings), each followed by a comma.
std::string DirectDepositLine(const CompanyRec& company, const EmployeeRec& employee, int payDay);

// The fields of the line are not quoted, so a comma or a line break in one of them would move
// every later field. The message naming the employee and the field, or nothing when the line
// is sound.
std::optional<std::string> DirectDepositLineFault(const CompanyRec& company,
                                                  const EmployeeRec& employee);

// The first fault over all employees that get a line, or nothing.
std::optional<std::string> FindDirectDepositFault(TFrmDataModule& dm);

// Deletes an older file, then writes one line per employee that gets one (ended by CR LF); no
// file when no employee gets a line. A failed write throws WwError with the system's reason.
void WriteDirectDepositFile(TFrmDataModule& dm, int payDay);

}  // namespace ww
