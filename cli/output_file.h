#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace ww {

// Refuses (WwError) to write over a client's employee or company file (.P20, .C20) or over a
// file that another instance holds.
void RequireOutputTarget(const std::filesystem::path& file);

// Runs `write` into `file`, or into `standardOut` when `file` is empty. A file is written
// under a temporary name beside it and renamed over it only when whole and on disk, so a
// failure leaves the old file as it was. `write` may stop at the first failed write; every
// failure throws WwError naming the destination.
void WriteOutput(const std::string& file, std::ostream& standardOut,
                 const std::function<void(std::ostream&)>& write);

}  // namespace ww
