#pragma once

#include <functional>
#include <optional>
#include <string>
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

// Asks for a client's password: the caption and the prompt in, the entry out (nothing when the
// user cancels).
using PasswordPrompt =
    std::function<std::optional<std::string>(std::string_view caption, std::string_view prompt)>;
// The password check on opening a protected client: up to three entries, "Incorrect Password"
// after each wrong one; a cancel ends it at once. `upgraded` as for CheckClientPassword.
bool AskClientPassword(CompanyRec& company, std::string_view caption, const PasswordPrompt& prompt,
                       bool& upgraded);

// Whether the company record holds no password or a password only as its stored hash: what a
// client written from outside (an import) may hold. A password in clear or scrambled form, or
// a hash that is not one, is refused.
bool PasswordStoredAsHash(const CompanyRec& company);
// A password typed outside the dialog, whose field takes only letters and digits and at most 12
// of them: the dialog's rule it breaks, or nothing.
FieldCheck CheckPasswordCharacters(std::string_view password);

// The set/change password dialog's checks on OK, in order. A blank first field is no error: it
// removes the password.
FieldCheck CheckNewPassword(std::string_view password, std::string_view confirmation);

}  // namespace ww
