#pragma once

#include <string>

namespace ww {

// Asks the update address (http, https or file) for the newest version, a text whose first
// line is the version number, and says whether it is newer than ours. It only tells; nothing
// is downloaded or run. The result is the message for the user.
std::string CheckForNewerVersion(const std::string& address, const std::string& current);

// Compares dotted version numbers ("2020.11" < "2020.12" < "2021.1"); non-numbers count as 0.
int CompareVersions(const std::string& a, const std::string& b);

}  // namespace ww
