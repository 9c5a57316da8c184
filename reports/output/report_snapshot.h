#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "reports/output/report_document.h"

namespace ww {

// The snapshot file (.ndr) keeps a whole document so that it can be shown and printed again.
// Layout, little-endian: the 8 bytes "WWSNAP\r\n", a uint32 format version, the uint32 length
// and CRC-32 of the body, then the body: paper size, orientation, fonts, pens, the text buffer,
// the page starts and the drawing operations. Reading checks every count, index and range
// against the bytes actually there, so a damaged or foreign file is refused as a whole.

inline constexpr std::uint32_t kSnapshotVersion = 1;

std::string SnapshotBytes(const ReportDocument& document);
// Throws WwError naming `source` when the bytes are not a snapshot this program can read.
ReportDocument DocumentFromSnapshot(std::string_view bytes, const std::string& source);

// The file is written beside its final name and renamed over it, so a failed save leaves an
// existing file as it was. Both throw WwError with the file's name and the reason.
void SaveSnapshot(const ReportDocument& document, const std::filesystem::path& path);
ReportDocument LoadSnapshot(const std::filesystem::path& path);

}  // namespace ww
