#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/errors.h"

namespace ww {

// Access requested when the file is opened (access codes 0, 1, 2).
enum TFileOpenMode { omOpenRead = 0, omOpenWrite = 1, omOpenReadWrite = 2 };

// What other openers of the same file are denied (sharing codes 0x00 to 0x40).
enum TFileShareMode {
    smShareCompat = 0x00,
    smShareExclusive = 0x10,
    smShareDenyWrite = 0x20,
    smShareDenyRead = 0x30,
    smShareDenyNone = 0x40
};

class TRecordSet;
using TRecordSetEvent = std::function<void(TRecordSet&)>;

// A file of fixed-size records numbered from 1, with one record buffer. The set moves whole
// records between the file and the buffer; the application either copies the buffer to and from
// its typed working record in OnAfterRead and OnBeforePost, or makes that record the buffer with
// UseRecordMemory.
//
// Plain settings and events are public members; state with rules attached (RecSize,
// CurrentRecord) and run-time state are reached through methods. Every operation except Cancel
// does nothing while the set is closed. Failed reads and writes throw ERecordSetException.
class TRecordSet {
public:
    TRecordSet();
    virtual ~TRecordSet();
    TRecordSet(const TRecordSet&) = delete;
    TRecordSet& operator=(const TRecordSet&) = delete;

    // Settings.
    std::string FileName;
    TFileOpenMode FileOpenMode = omOpenReadWrite;
    TFileShareMode FileShareMode = smShareDenyNone;
    int MaxRec = 10000;
    bool AutoCreate = true;
    bool ShowOpenMode = true;
    std::string AppTitle;  // caption of the browse-only notice
    std::string OpenErrText = "Unable to open database file";
    std::string OpenErrCaption;
    std::string NewErrText =
        "Unable to create a new record.~The maximum number of records has been reached.";
    std::string NewErrCaption;
    std::string DelErrText =
        "Unable to delete current record~you cannot delete the first record when~"
        "its the only record in the database.";
    std::string DelErrCaption;
    std::string DelMsgText = "Confirm request~Delete current record from database?";
    std::string DelMsgCaption;

    // Events; each is optional.
    TRecordSetEvent OnBeforeOpen;
    TRecordSetEvent OnCreateFile;
    TRecordSetEvent OnAfterOpen;
    TRecordSetEvent OnAfterRead;
    TRecordSetEvent OnBeforePost;
    TRecordSetEvent OnAfterPost;
    TRecordSetEvent OnBeforeNewRec;
    TRecordSetEvent OnAfterNewRec;
    TRecordSetEvent OnBeforeDelete;
    TRecordSetEvent OnAfterDelete;
    TRecordSetEvent OnBeforeClose;
    TRecordSetEvent OnAfterClose;

    // Record size in bytes: values below 32 and the current value are ignored; a new value
    // replaces the buffer with a zero-filled one of that size.
    int RecSize() const { return recSize_; }
    void SetRecSize(int size);

    bool Active() const { return fd_ >= 0; }
    bool BrowseOnly() const { return browseOnly_; }
    std::uint8_t* RecordBuffer() { return record_; }
    const std::uint8_t* RecordBuffer() const { return record_; }
    // Records move directly between the file and `memory` (RecSize bytes, the caller's, living as
    // long as the set) instead of the set's own buffer, so a working record needs no copying.
    // A new RecSize returns to the own buffer.
    void UseRecordMemory(std::uint8_t* memory);

    int CurrentRecord() const { return current_; }
    // Positions the file at record n when the set is open and 1 <= n <= LastRecord;
    // otherwise changes nothing.
    void SetCurrentRecord(int n);
    int FirstRecord() const { return 1; }
    int LastRecord() const { return last_; }
    int PriorRecord() const { return prior_; }
    // File size divided by RecSize, asked of the file each time; 0 while closed.
    int RecordCount() const;

    virtual void OpenRecSet();
    virtual void CloseRecSet();
    // Saves the current record and moves before record 1, for a walk of NextRec calls.
    virtual void RootRec();
    virtual void PostRec();
    virtual void NewRec();
    virtual void GetRec();
    virtual void FirstRec();
    virtual void LastRec();
    virtual void NextRec();
    virtual void PriorRec();
    virtual void PushRec();
    virtual void PopRec();
    virtual void NewRecData();
    virtual void DeleteRec();
    // Called from a "before" handler: the operation that fired it does nothing more.
    void Cancel() { cancel_ = true; }
    // Copies `size` bytes from `offset` within record n (1 <= n <= LastRecord) into `out`, running
    // on into the records after it if need be but not past LastRecord, leaving the buffer and the
    // current record alone and firing no event: for walks that need only a few fields of every
    // record. Does nothing while the set is closed.
    void ReadPart(int n, std::size_t offset, void* out, std::size_t size) const;
    // Forces what was written to the file onto the disk (fsync).
    void Flush();
    // The notice that the file was opened browse-only, with caption AppTitle.
    void ShowBrowseOnlyNotice() const;
    // For a command that ends with Flush: the disk writes of written records are started every
    // few megabytes, so that the flush finds little left to do. Cleared when the file closes.
    void StartWriteBehind() { writeBehind_ = true; }

    // Test hook, empty in the program: called before every record write, so that a
    // fault-injection test can stop the process at a chosen write.
    static inline std::function<void()> BeforeWrite;

private:
    bool OpenFile(int flags, short lock);
    void CloseFile();
    void Transfer(bool write, std::uint8_t* data, std::size_t size, off_t at) const;
    void ReadRecord();
    void WriteRecord();
    void WriteEmptyRecord();
    void WriteFrom(std::uint8_t* data);
    void Truncate();
    const char* WriteFailure(int error) const;
    [[noreturn]] void Fail(const std::string& what, const std::string& reason) const;
    void Fire(const TRecordSetEvent& event);
    bool FireBefore(const TRecordSetEvent& event);

    int recSize_ = 32;
    std::vector<std::uint8_t> buffer_;
    std::uint8_t* record_;  // the record buffer: buffer_ or the memory given to UseRecordMemory
    int fd_ = -1;
    int openFlags_ = 0;  // access of the open descriptor, kept for reopening
    short lock_ = 0;     // lock held on it
    off_t pos_ = 0;      // file position: set by SetCurrentRecord, advanced by transfers
    bool browseOnly_ = false;
    bool writeBehind_ = false;
    off_t unstarted_ = 0;  // bytes written since the disk writes were last started
    bool cancel_ = false;
    int current_ = 0;
    int last_ = 0;
    int prior_ = 0;
};

// Whether some opener holds a lock on `file` that a set denying writes could not get past: a
// set writing it, or one reading it while denying writes. Our own sets count as others.
bool FileInUse(const std::string& file);

}  // namespace ww
