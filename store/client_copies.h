#pragma once

#include <filesystem>

namespace ww {

class TFrmDataModule;

// Copies of the open client's file pair. Each closes the client while its files are copied and
// opens it again afterwards without asking for its password; messages go through the message
// routine. A copy error is shown and leaves the client open as before.

// Copies the pair into `folder` under its own names; sets dm.BackupDone on success.
bool BackupClient(TFrmDataModule& dm, const std::filesystem::path& folder);

// Replaces the client's pair with the pair of the same name in `folder`. Nothing is changed
// unless the folder holds both files and they are whole records of a client.
bool RestoreClient(TFrmDataModule& dm, const std::filesystem::path& folder);

// Copies the pair under a new name (its extension becomes .P20) and continues with the copy.
bool SaveClientAs(TFrmDataModule& dm, const std::filesystem::path& chosen);

}  // namespace ww
