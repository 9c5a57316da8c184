#pragma once

#include <string_view>

#include "common/field_error.h"

namespace ww {

struct CompanyRec;

// A client's file password is kept as a salted, slow hash (Argon2id) in the company record;
// FilePassword holds a fixed mark meaning "this client has a password". Clients written with
// the password scrambled in FilePassword are still accepted and moved to the hash on the first
// successful check.

bool HasClientPassword(const CompanyRec& company);
// Sets the password; an empty text removes it.
void SetClientPassword(CompanyRec& company, std::string_view password);
// Whether `entry` is the client's password. A scrambled password that matches is replaced by
// the hash and `upgraded` is set, so the caller writes the record.
bool CheckClientPassword(CompanyRec& company, std::string_view entry, bool& upgraded);

// The set/change password dialog's checks on OK, in order. A blank first field is no error: it
// removes the password.
FieldCheck CheckNewPassword(std::string_view password, std::string_view confirmation);

}  // namespace ww
