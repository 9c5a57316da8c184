#pragma once

#include <stdexcept>
#include <string>

namespace ww {

// Errors that stop a command carry the text shown to the user ('~' as line break).
class WwError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A refusal of the record store ("Function is not executable in browse mode.", a failed
// write, ...).
class ERecordSetException : public WwError {
public:
    using WwError::WwError;
};

class ECopyFileException : public WwError {
public:
    using WwError::WwError;
};

}  // namespace ww
