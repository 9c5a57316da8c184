#pragma once

#include <filesystem>

namespace ww {

// The most employees a client holds.
inline constexpr int kMaxEmployees = 10000;

// Looks at the size of a client's employee file before it is read. A file of more than
// kMaxEmployees records is damaged and throws WwError naming it; a trailing partial record is
// told to the user as a warning naming the file (it is not counted and the file is used).
// A missing file passes: it is created when the client opens.
void CheckEmployeeFile(const std::filesystem::path& p20);

}  // namespace ww
