#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "store/client_password.h"

namespace ww {

struct ProgramFolders;

// A client named on the command line: a path to a .P20 file, or a name in the data folder.
// Throws WwError when it does not exist or its company file is missing.
std::filesystem::path ResolveClient(const std::string& argument, const ProgramFolders& folders);

// The file a new client named on the command line is written to: a plain client name (as the
// New command takes it) in the data folder, or a path ending in .P20. Throws WwError for
// anything else.
std::filesystem::path ImportTarget(const std::string& argument, const ProgramFolders& folders);

// Refuses (WwError naming the marker) a client on which another program is in the middle of a
// command that it will undo if cut short: what its files hold now is neither before nor after.
void RequireNoCommandUnderWay(const std::filesystem::path& p20);

// Writes the client pair as JSON, {"company": {...}, "employees": [{...}, ...]}, read straight
// from its files one record at a time. A command cut short on the client is first undone as
// opening the client would; while another program is in the middle of one, nothing is
// written. A protected client is written only after its password was given (WwError before
// anything is written when it was not), and its password only as the stored hash. Stops at
// the first failed write to `out`.
void ExportClient(const std::filesystem::path& p20, const PasswordPrompt& askPassword,
                  std::ostream& out);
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
