#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace ww {

// Copies the file `from` over `to`, creating it when missing, with the source's permissions.
// The bytes go to a temporary file in the target's folder that is flushed to disk and then
// renamed over the target, so the target holds either its old or its new content, never part
// of a copy. On failure the temporary file is removed and ECopyFileException is thrown with
// the system's error text.
void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the temporary files that copies over `to` left behind when they were cut short (a
// killed process): the hidden ".<name of to>.XXXXXX" files beside it. Only for a caller that
// holds `to`, so that no copy over it can be running.
void RemoveLeftoverCopies(const std::filesystem::path& to);

// Test hook, empty in the program: called before each file of a copy is written, with its
// target, so that a test can act while a copy is under way.
inline std::function<void(const std::filesystem::path& to)> BeforeFileCopy;

// Copies several files as one step: every copy is written and flushed under a temporary name
// first, and only when all of them are complete are they renamed over their targets. A copy
// that fails therefore changes none of the targets.
void CopyFilesOver(
    const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies);

}  // namespace ww
