#pragma once

#include <string>
#include <string_view>

#include "common/field_error.h"

namespace ww {

class TFrmDataModule;
struct EmployeeRec;

// The checks of the employee screens, each in its screen's order, giving the first failure as
// the field (named like the record field) and its message. Blank means empty after trimming.

// The duplicate social security number message of both checks.
extern const std::string_view kDuplicateSSN;

// The employee maintenance screen. The duplicate social security number test (which reads the
// other employees and then the current one again) runs only when `ssnChanged`.
FieldCheck EmployeeCheck(TFrmDataModule& dm, const EmployeeRec& e, bool ssnChanged);
// The new-employee dialog: its own ZIP code and city messages, the duplicate test against every
// employee, only three dates, and the frequency of the payroll being processed.
FieldCheck NewEmployeeCheck(TFrmDataModule& dm, const EmployeeRec& e);
// The W-4 dialog: Step 1, and the Step 3 multiples when the 2020 form is processed.
FieldCheck W4Check(const EmployeeRec& e);

// Whether another employee (all of them when `skipCurrent` is false) has `ssn`, case ignored.
// The current employee is read again afterwards.
bool SSNInUse(TFrmDataModule& dm, std::string_view ssn, bool skipCurrent);

// The fields rebuilt on every save: FullName, CityStateZip, FW2CtrlNum when blank and
// EmployeeAge.
void ApplyDerivedFields(EmployeeRec& e);
// "Employee File Maintenance - First Last Suffix".
std::string EmployeeCaption(const EmployeeRec& e);
// The Step 3 total of the W-4 (within the range of the stored number).
void ComputeW4Box3(EmployeeRec& e);
// What the W-4 dialog hands back: Step 1, the marital status, the W-4 entries and 4(c).
void ApplyW4(const EmployeeRec& from, EmployeeRec& to);

// The new-employee dialog's "&Ok" after its check passed: appends an employee, fills it with
// `entered` (begun from the new-record defaults) and the derived fields, and saves it. False
// when nothing could be appended (the sample client, or the file is full).
bool CreateEmployee(TFrmDataModule& dm, const EmployeeRec& entered);

}  // namespace ww
