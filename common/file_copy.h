#pragma once

#include <filesystem>

namespace ww {

// Copies the file `from` over `to`, creating it when missing, with the source's permissions.
// The bytes go to a temporary file in the target's folder that is flushed to disk and then
// renamed over the target, so the target holds either its old or its new content, never part
// of a copy. On failure the temporary file is removed and ECopyFileException is thrown with
// the system's error text.
void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace ww
