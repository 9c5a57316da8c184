#pragma once

#include <string>
#include <string_view>

#include "common/dates.h"  // IsValidDate, the date validator

namespace ww {

// Input checks shared by the screens. "Trimmed" means without leading and trailing blanks and
// control characters.

// Empty after trimming.
bool IsBlank(std::string_view text);

// Social security number "ddd-dd-dddd" (trimmed), first digit 0 to 8; the area "000" and "666",
// the group "00", the serial "0000" and the number 123-45-6789 are refused.
bool IsValidSSN(std::string_view text);

// Employer identification number "dd-ddddddd" (trimmed) with a prefix the IRS assigns.
bool IsValidEIN(std::string_view text);

// Telephone number "ddd-ddd-dddd" (trimmed).
bool IsValidPhone(std::string_view text);

// ZIP code "ddddd" or "ddddd-dddd" (trimmed).
bool IsValidZip(std::string_view text);

// Preparer tax identification number: "P" and eight digits, exactly, nothing trimmed.
bool IsValidPTIN(std::string_view text);

// Bank routing number: nine digits (trimmed) with the ABA check digit; a first digit 5 fails.
bool IsValidRoutingNumber(std::string_view text);

// "***-**-" and the last four digits of a valid SSN; empty when the SSN is not valid.
std::string MaskedSSN(std::string_view ssn);

// Doubles every '&' so that a file path shows as written in a menu caption or status panel.
std::string DoubleAmpersands(std::string_view text);

}  // namespace ww
