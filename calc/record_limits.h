#pragma once

#include <span>

#include "common/field_error.h"
#include "store/record_fields.h"

namespace ww {

struct CompanyRec;
struct EmployeeRec;

// The limits of the screens' amount fields, for records that reach the files without passing a
// screen (an import). Every stored amount is a finite number no larger than a money field holds;
// the amounts the employee and company screens keep to fewer digits, or at or above zero, are
// held to that as well. The first failure names the field.
FieldCheck AmountLimitsCheck(const void* record, std::span<const FieldInfo> fields);
FieldCheck EmployeeLimitsCheck(const EmployeeRec& employee);
FieldCheck CompanyLimitsCheck(const CompanyRec& company);

}  // namespace ww
