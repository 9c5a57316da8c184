#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ww {

struct ProgramFolders;

// A client named on the command line: a path to a .P20 file, or a name in the data folder.
// Throws WwError when it does not exist or its company file is missing.
std::filesystem::path ResolveClient(const std::string& argument, const ProgramFolders& folders);

// The client pair as JSON: {"company": {...}, "employees": [{...}, ...]}, read straight from
// its files.
nlohmann::ordered_json ExportClient(const std::filesystem::path& p20);
// Writes a new client pair from such JSON; refuses an existing client and bad input before
// anything is written.
void ImportClient(const nlohmann::json& client, const std::filesystem::path& p20);

// The shared tables as JSON: federal is one object, state and city are arrays of records.
nlohmann::ordered_json ExportTables(const std::string& which, const ProgramFolders& folders);
void ImportTables(const std::string& which, const nlohmann::json& tables,
                  const ProgramFolders& folders);

}  // namespace ww
