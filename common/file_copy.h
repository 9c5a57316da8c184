#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace ww {

// Copies the file `from` over `to`, creating it when missing, with the source's permissions.
// The bytes go to a temporary file in the target's folder that is flushed to disk and then
// renamed over the target, so the target holds either its old or its new content, never part
// of a copy. On failure the temporary file is removed and ECopyFileException is thrown with
// the system's error text.
void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies several files as one step: every copy is written and flushed under a temporary name
// first, and only when all of them are complete are they renamed over their targets. A copy
// that fails therefore changes none of the targets.
void CopyFilesOver(
    const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies);

}  // namespace ww
