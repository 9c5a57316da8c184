#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ww {

// Runs one wagewright-cli command line (without the program name). Exit status: 0 done, 1 the
// command refused or failed (its message on `err`), 2 a usage error.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, bool interactive);

}  // namespace ww
