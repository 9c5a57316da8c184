#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "store/client_password.h"

namespace ww {

struct ProgramFolders;

// A client named on the command line: a path to a .P20 file, or a name in the data folder.
// Throws WwError when it does not exist or its company file is missing.
std::filesystem::path ResolveClient(const std::string& argument, const ProgramFolders& folders);

// The client pair as JSON: {"company": {...}, "employees": [{...}, ...]}, read straight from
// its files. A protected client is exported only after its password was given (nothing when it
// was not), and its password only as the stored hash.
std::optional<nlohmann::ordered_json> ExportClient(const std::filesystem::path& p20,
                                                   const PasswordPrompt& askPassword);
// Writes a new client pair from such JSON; refuses an existing client and bad input before
// anything is written. Every record must pass the checks of its screen and stay within the
// limits of the screens' fields; a password only as the hash an export writes.
void ImportClient(const nlohmann::json& client, const std::filesystem::path& p20,
                  const ProgramFolders& folders);

// The shared tables as JSON: federal is one object, state and city are arrays of records.
nlohmann::ordered_json ExportTables(const std::string& which, const ProgramFolders& folders);
void ImportTables(const std::string& which, const nlohmann::json& tables,
                  const ProgramFolders& folders);

}  // namespace ww
