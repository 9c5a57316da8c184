#include "store/client_copies.h"

#include "common/errors.h"
#include "common/file_copy.h"
#include "common/message.h"
#include "store/command_journal.h"
#include "store/data_module.h"
#include "store/record_set.h"

namespace ww {
namespace fs = std::filesystem;

namespace {

fs::path WithExtension(fs::path path, const char* extension) {
    return path.replace_extension(extension);
}

// Closes the client, copies, and opens `reopen` (or the client again after a failed copy).
bool CopyPair(TFrmDataModule& dm, const std::string& busyText, const fs::path& fromP20,
              const fs::path& toP20, const fs::path& reopenOnSuccess, bool restored = false) {
    const std::string client = dm.ClientFileName;
    bool copied = false;
    std::string error;
    {
        BusyScope busy(busyText);
        dm.RSEmployee.CloseRecSet();
        try {
            CopyFilesOver({{fromP20, toP20},
                           {WithExtension(fromP20, ".C20"), WithExtension(toP20, ".C20")}});
            copied = true;
        } catch (const ECopyFileException& e) {
            error = e.what();
        }
    }
    // A pair the user restored replaces whatever an unfinished command would roll back to.
    if (copied && restored) fs::remove(CommandMarkerPath(toP20));
    dm.ReopenClient(copied ? reopenOnSuccess.string() : client);
    if (!copied) ShowError(error);
    return copied;
}

// Refuses, with the message shown, a copy over the pair of `toP20` while another instance holds
// it: the other would go on writing files that are no longer the client's.
bool TargetHeldElsewhere(const TFrmDataModule& dm, const fs::path& toP20) {
    std::error_code ec;
    const bool held = fs::equivalent(toP20, dm.ClientFileName, ec)
                          ? dm.ClientBrowseOnly()
                          : FileInUse(toP20) || FileInUse(WithExtension(toP20, ".C20"));
    if (held) ShowError(toP20.string() + " is in use by another program; nothing was changed.");
    return held;
}

// Whether `path` is a file of whole records of `size` bytes, at least one.
bool WholeRecords(const fs::path& path, std::uintmax_t size) {
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(path, ec);
    return !ec && bytes >= size && bytes % size == 0;
}

}  // namespace

bool BackupClient(TFrmDataModule& dm, const fs::path& folder) {
    dm.BackupDone = false;
    const fs::path p20 = dm.ClientFileName;
    if (TargetHeldElsewhere(dm, folder / p20.filename())) return false;
    if (!CopyPair(dm, "Copying files to " + folder.string(), p20, folder / p20.filename(), p20))
        return false;
    ShowMessage("Backup completed successfully");
    dm.BackupDone = true;
    return true;
}

bool RestoreClient(TFrmDataModule& dm, const fs::path& folder) {
    const fs::path p20 = dm.ClientFileName;
    const fs::path backupP20 = folder / p20.filename();
    const fs::path backupC20 = WithExtension(backupP20, ".C20");
    if (TargetHeldElsewhere(dm, p20)) return false;
    // Both files must be there and look like a client before anything is replaced.
    for (const auto& [file, size] : {std::pair{backupP20, sizeof(EmployeeRec)},
                                     std::pair{backupC20, sizeof(CompanyRec)}}) {
        if (!fs::exists(file)) {
            ShowError("The backup cannot be restored:~" + file.string() + "~is missing.");
            return false;
        }
        if (!WholeRecords(file, size)) {
            ShowError("The backup cannot be restored:~" + file.string() +
                      "~is not a client file.");
            return false;
        }
    }
    // The working records are cleared so nothing of them is written over the restored pair.
    dm.RSEmployee.CloseRecSet();
    dm.Company = CompanyRec{};
    dm.Employee = EmployeeRec{};
    if (!CopyPair(dm, "Copying files from " + folder.string(), backupP20, p20, p20,
                  /*restored=*/true))
        return false;
    ShowMessage("File restore completed successfully");
    return true;
}

bool SaveClientAs(TFrmDataModule& dm, const fs::path& chosen) {
    const fs::path target = WithExtension(chosen, ".P20");
    if (TargetHeldElsewhere(dm, target)) return false;
    if (fs::exists(target) &&
        ShowMessage("This file already exists. Do you want to replace it?", kAppTitle,
                    MsgIcon::Question, MsgButtons::OKCancel, MsgResult::Cancel) != MsgResult::OK)
        return false;
    const fs::path current = dm.ClientFileName;
    if (!CopyPair(dm, "Saving " + current.string() + " as " + target.string(), current, target,
                  target))
        return false;
    ShowMessage("File save completed successfully");
    return true;
}

}  // namespace ww
