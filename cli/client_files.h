#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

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
// written. Stops at the first failed write to `out`.
void ExportClient(const std::filesystem::path& p20, std::ostream& out);
// Writes a new client pair from such JSON; refuses an existing client and bad input before
// anything is written.
void ImportClient(const nlohmann::json& client, const std::filesystem::path& p20);

// The shared tables as JSON: federal is one object, state and city are arrays of records.
nlohmann::ordered_json ExportTables(const std::string& which, const ProgramFolders& folders);
void ImportTables(const std::string& which, const nlohmann::json& tables,
                  const ProgramFolders& folders);

}  // namespace ww
