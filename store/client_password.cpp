#include "store/client_password.h"

#include <sodium.h>

#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/errors.h"
#include "common/message.h"
#include "common/validators.h"
#include "store/company_rec.h"
#include "store/password_scrambler.h"

namespace ww {
namespace {

static_assert(sizeof(CompanyRec::FilePasswordHash) == crypto_pwhash_STRBYTES);

// Three characters: no password the dialog accepts (five or more) scrambles to it.
const std::string& HashedMark() {
    static const std::string mark = EncodePassword("Pwh");
    return mark;
}

void InitSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw WwError("The password library could not be started.");
}

std::string_view StoredHash(const CompanyRec& c) {
    const char* h = c.FilePasswordHash;
    return {h, strnlen(h, sizeof c.FilePasswordHash)};
}

}  // namespace

bool HasClientPassword(const CompanyRec& company) { return !company.FilePassword.Empty(); }

void SetClientPassword(CompanyRec& company, std::string_view password) {
    std::memset(company.FilePasswordHash, 0, sizeof company.FilePasswordHash);
    if (password.empty()) {
        company.FilePassword.SetBytes("");
        return;
    }
    InitSodium();
    if (crypto_pwhash_str(company.FilePasswordHash, password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw WwError("There is not enough memory to protect the password.");
    company.FilePassword.SetBytes(HashedMark());
}

bool CheckClientPassword(CompanyRec& company, std::string_view entry, bool& upgraded) {
    upgraded = false;
    if (company.FilePassword.Bytes() == HashedMark()) {
        const std::string hash(StoredHash(company));  // NUL-terminated for the library
        if (hash.empty()) return false;  // a damaged record opens to nobody
        InitSodium();
        return crypto_pwhash_str_verify(hash.c_str(), entry.data(), entry.size()) == 0;
    }
    if (entry != DecodePassword(company.FilePassword.Bytes())) return false;
    SetClientPassword(company, entry);
    upgraded = true;
    return true;
}

bool AskClientPassword(CompanyRec& company, std::string_view caption, const PasswordPrompt& prompt,
                       bool& upgraded) {
    upgraded = false;
    for (int attempt = 0; attempt < 3 && prompt; ++attempt) {
        const auto entry = prompt(caption, "Enter File Password");
        if (!entry) return false;
        if (CheckClientPassword(company, *entry, upgraded)) return true;
        ShowError("Incorrect Password");
    }
    return false;
}

bool PasswordStoredAsHash(const CompanyRec& company) {
    const std::string_view hash = StoredHash(company);
    if (company.FilePassword.Empty()) return hash.empty();
    if (company.FilePassword.Bytes() != HashedMark() ||
        hash.size() == sizeof company.FilePasswordHash)
        return false;
    InitSodium();
    // -1 when the text is no Argon2id hash string at all.
    return crypto_pwhash_str_needs_rehash(std::string(hash).c_str(),
                                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) >= 0;
}

FieldCheck CheckPasswordCharacters(std::string_view password) {
    constexpr const char* kRefused =
        "The Password you entered cannot be processed.~Please enter a new Password~";
    for (const char c : password)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return FieldError{"Password", std::string(kRefused) +
                                              "1. The following characters are allowed: a to z, A "
                                              "to Z, and  0 to  9."};
    if (password.size() > 12)
        return FieldError{"Password", std::string(kRefused) +
                                          "2. The password must be between 5 and  12 characters."};
    return std::nullopt;
}

FieldCheck CheckNewPassword(std::string_view password, std::string_view confirmation) {
    if (IsBlank(password)) return std::nullopt;
    if (password != confirmation)
        return FieldError{"Password", "The Password and Confirmation fields don't match"};
    std::string trimmed(password);
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    if (trimmed.size() < 5)
        return FieldError{"Password", "The Password cannot be less than 5 characters"};
    return std::nullopt;
}

}  // namespace ww
