#include "store/record_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "common/message.h"

// Sharing modes on Linux. A set opens its file with open(2) and expresses what it denies to
// others with an open-file-description lock (fcntl F_OFD_SETLK) over the whole file. Such locks
// conflict between separate opens of the file, within one process as between processes, and
// go away when the descriptor is closed.
//
//   smShareDenyWrite   write lock when opened with write access, read lock when opened for
//                      reading only (a write lock cannot be placed through a read-only
//                      descriptor). A writer that finds any other lock, or a reader that finds
//                      a write lock, cannot open; the set then opens the file read-only without
//                      a lock (denying nothing) and is browse-only. Readers denying writes share.
//   smShareExclusive,  the same lock as smShareDenyWrite, without the browse-only fallback.
//   smShareDenyRead    Advisory locks cannot stop an opener that takes no lock from reading, so
//                      these deny exactly what smShareDenyWrite denies.
//   smShareDenyNone,   no lock, and no test for the locks of others.
//   smShareCompat
//
// Records are transferred with pread/pwrite at the file position that SetCurrentRecord sets
// ((n - 1) * RecSize) and each transfer advances. A failed or short transfer throws
// ERecordSetException with the system's error text; only a trailing partial record, which
// RecordCount does not count, is tolerated. Writes through a browse-only set fail the same way,
// its descriptor being read-only.

namespace ww {
namespace {

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

void FillCaption(std::string& caption) {
    if (Blank(caption)) caption = kAppTitle;
}

int AccessFlags(TFileOpenMode mode) {
    switch (mode) {
        case omOpenRead:
            return O_RDONLY;
        case omOpenWrite:
            return O_WRONLY;
        case omOpenReadWrite:
            break;
    }
    return O_RDWR;
}

short LockFor(TFileShareMode share, int access) {
    switch (share) {
        case smShareCompat:
        case smShareDenyNone:
            return F_UNLCK;
        case smShareExclusive:
        case smShareDenyWrite:
        case smShareDenyRead:
            break;
    }
    return access == O_RDONLY ? F_RDLCK : F_WRLCK;
}

}  // namespace

TRecordSet::TRecordSet() : buffer_(recSize_, 0), record_(buffer_.data()) {}

TRecordSet::~TRecordSet() {
    if (fd_ >= 0) ::close(fd_);
}

void TRecordSet::SetRecSize(int size) {
    if (size < 32 || size == recSize_) return;
    recSize_ = size;
    buffer_.assign(size, 0);
    record_ = buffer_.data();
}

void TRecordSet::UseRecordMemory(std::uint8_t* memory) {
    record_ = memory;
}

void TRecordSet::SetCurrentRecord(int n) {
    if (!Active() || n < FirstRecord() || n > last_) return;
    pos_ = static_cast<off_t>(n - 1) * recSize_;
    current_ = static_cast<int>(pos_ / recSize_) + 1;
}

int TRecordSet::RecordCount() const {
    if (!Active()) return 0;
    struct stat st;
    if (::fstat(fd_, &st) != 0) Fail("read the size of", std::strerror(errno));
    return static_cast<int>(std::min<off_t>(st.st_size / recSize_, INT_MAX));
}

void TRecordSet::OpenRecSet() {
    if (Active()) return;
    FillCaption(OpenErrCaption);
    FillCaption(AppTitle);
    if (FireBefore(OnBeforeOpen)) return;
    if (Blank(FileName)) {
        ShowMessage(OpenErrText, OpenErrCaption, MsgIcon::Error);
        return;
    }
    const int access = AccessFlags(FileOpenMode);
    browseOnly_ = false;
    struct stat st;
    if (::stat(FileName.c_str(), &st) == 0) {
        if (!OpenFile(access, LockFor(FileShareMode, access))) {
            if (FileShareMode != smShareDenyWrite || !OpenFile(O_RDONLY, F_UNLCK)) {
                ShowMessage(OpenErrText, OpenErrCaption, MsgIcon::Error);
                return;
            }
            browseOnly_ = true;
        }
        current_ = FirstRecord();
        last_ = RecordCount();
        if (browseOnly_ && ShowOpenMode) ShowBrowseOnlyNotice();
    } else {
        if (!AutoCreate || !OpenFile(O_RDWR | O_CREAT | O_EXCL, LockFor(FileShareMode, O_RDWR))) {
            ShowMessage(OpenErrText, OpenErrCaption, MsgIcon::Error);
            return;
        }
        current_ = last_ = FirstRecord();
        try {
            WriteEmptyRecord();
        } catch (...) {
            // Leave no empty file behind: the next open tries to create it again.
            ::close(fd_);
            fd_ = -1;
            ::unlink(FileName.c_str());
            throw;
        }
        Fire(OnCreateFile);
    }
    Fire(OnAfterOpen);
}

void TRecordSet::CloseRecSet() {
    if (!Active() || FireBefore(OnBeforeClose)) return;
    CloseFile();
    Fire(OnAfterClose);
}

void TRecordSet::RootRec() {
    if (!Active()) return;
    PushRec();
    current_ = 0;
}

void TRecordSet::PostRec() {
    if (!Active() || FireBefore(OnBeforePost)) return;
    SetCurrentRecord(current_);
    WriteRecord();
    Fire(OnAfterPost);
}

void TRecordSet::NewRec() {
    if (!Active()) return;
    FillCaption(NewErrCaption);
    if (last_ >= MaxRec) {
        ShowMessage(NewErrText, NewErrCaption, MsgIcon::Error);
        return;
    }
    if (FireBefore(OnBeforeNewRec)) return;
    const int oldLast = last_;
    const int oldCurrent = current_;
    ++last_;
    SetCurrentRecord(last_);
    try {
        WriteEmptyRecord();
    } catch (...) {
        last_ = oldLast;
        current_ = oldCurrent;
        throw;
    }
    GetRec();
    Fire(OnAfterNewRec);
}

void TRecordSet::GetRec() {
    if (!Active()) return;
    SetCurrentRecord(current_);
    ReadRecord();
    Fire(OnAfterRead);
}

void TRecordSet::FirstRec() {
    if (!Active()) return;
    current_ = FirstRecord();
    GetRec();
}

void TRecordSet::LastRec() {
    if (!Active()) return;
    current_ = last_;
    GetRec();
}

void TRecordSet::NextRec() {
    if (!Active()) return;
    if (++current_ > last_) current_ = FirstRecord();
    GetRec();
}

void TRecordSet::PriorRec() {
    if (!Active()) return;
    if (--current_ < FirstRecord()) current_ = last_;
    GetRec();
}

void TRecordSet::PushRec() {
    if (Active()) prior_ = current_;
}

void TRecordSet::PopRec() {
    if (!Active()) return;
    current_ = prior_;
    GetRec();
}

void TRecordSet::NewRecData() {
    if (Active()) std::fill_n(record_, recSize_, 0);
}

void TRecordSet::DeleteRec() {
    if (!Active()) return;
    FillCaption(DelErrCaption);
    FillCaption(DelMsgCaption);
    if (RecordCount() <= 1) {
        ShowMessage(DelErrText, DelErrCaption, MsgIcon::Error);
        return;
    }
    if (ShowMessage(DelMsgText, DelMsgCaption, MsgIcon::Question, MsgButtons::OKCancel,
                    MsgResult::Cancel) != MsgResult::OK)
        return;
    if (FireBefore(OnBeforeDelete)) return;
    const int deleted = current_;
    {
        BusyScope busy;
        // Move every later record down by one, then cut off the old last record.
        for (int i = deleted; i < last_; ++i) {
            SetCurrentRecord(i + 1);
            GetRec();
            SetCurrentRecord(i);
            WriteRecord();
        }
        SetCurrentRecord(last_);
        Truncate();
        const int flags = openFlags_;
        const short lock = lock_;
        CloseFile();
        if (!OpenFile(flags, lock)) Fail("reopen", std::strerror(errno));
        last_ = RecordCount();
        current_ = last_ < deleted ? FirstRecord() : deleted;
        GetRec();
    }
    Fire(OnAfterDelete);
}

void TRecordSet::Flush() {
    if (Active() && ::fsync(fd_) != 0) Fail("flush", WriteFailure(errno));
}

void TRecordSet::ShowBrowseOnlyNotice() const {
    ShowMessage(FileName + " is already in use!~~The file has been opened in browse only" +
                    " mode. You will not be able to record any changes.",
                AppTitle, MsgIcon::Information);
}

bool TRecordSet::OpenFile(int flags, short lock) {
    const int fd = ::open(FileName.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    if (lock != F_UNLCK) {
        struct flock fl {};
        fl.l_type = lock;
        fl.l_whence = SEEK_SET;  // l_start 0, l_len 0: the whole file, however long it grows
        if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
    }
    fd_ = fd;
    openFlags_ = flags & O_ACCMODE;
    lock_ = lock;
    pos_ = 0;
    return true;
}

void TRecordSet::CloseFile() {
    const int fd = fd_;
    fd_ = -1;
    writeBehind_ = false;
    unstarted_ = 0;
    // The descriptor is gone either way; an error here can be a lost delayed write.
    if (::close(fd) != 0 && errno != EINTR) Fail("close", std::strerror(errno));
}

// Moves `size` bytes between `data` and the file at `at`, whole or with an exception.
void TRecordSet::Transfer(bool write, std::uint8_t* data, std::size_t size, off_t at) const {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write ? ::pwrite(fd_, data + done, size - done, at + done)
                                : ::pread(fd_, data + done, size - done, at + done);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        const std::string record = std::to_string(at / recSize_ + 1);
        if (!write)
            Fail("read record " + record + " of",
                 n < 0 ? std::strerror(errno) : "The file ends inside the record.");
        // A regular file never takes zero bytes without an error; treat it as a full disk.
        Fail("write record " + record + " to", WriteFailure(n < 0 ? errno : ENOSPC));
    }
}

void TRecordSet::ReadPart(int n, std::size_t offset, void* out, std::size_t size) const {
    if (!Active()) return;
    const auto recSize = static_cast<std::size_t>(recSize_);
    if (n < FirstRecord() || n > last_ || offset > recSize ||
        size > static_cast<std::size_t>(last_ - n + 1) * recSize - offset)
        throw std::out_of_range("ReadPart outside the records of " + FileName);
    Transfer(false, static_cast<std::uint8_t*>(out), size,
             static_cast<off_t>(n - 1) * recSize_ + static_cast<off_t>(offset));
}

void TRecordSet::ReadRecord() {
    Transfer(false, record_, static_cast<std::size_t>(recSize_), pos_);
    pos_ += recSize_;
}

void TRecordSet::WriteRecord() { WriteFrom(record_); }

// The set's own buffer becomes the empty record; working memory given to UseRecordMemory is left
// as it is (a failed append must not wipe the record in hand) until the record is read.
void TRecordSet::WriteEmptyRecord() {
    std::fill(buffer_.begin(), buffer_.end(), 0);
    WriteFrom(buffer_.data());
}

void TRecordSet::WriteFrom(std::uint8_t* data) {
    if (BeforeWrite) BeforeWrite();
    Transfer(true, data, static_cast<std::size_t>(recSize_), pos_);
    pos_ += recSize_;
    if (writeBehind_ && (unstarted_ += recSize_) >= 8 * 1024 * 1024) {
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);  // only a head start for Flush
        unstarted_ = 0;
    }
}

void TRecordSet::Truncate() {
    while (::ftruncate(fd_, pos_) != 0) {
        if (errno != EINTR) Fail("shorten", WriteFailure(errno));
    }
}

const char* TRecordSet::WriteFailure(int error) const {
    return browseOnly_ ? "The file has been opened in browse only mode." : std::strerror(error);
}

void TRecordSet::Fail(const std::string& what, const std::string& reason) const {
    throw ERecordSetException("Unable to " + what + " " + FileName + ":~" + reason);
}

void TRecordSet::Fire(const TRecordSetEvent& event) {
    if (event) event(*this);
}

bool TRecordSet::FireBefore(const TRecordSetEvent& event) {
    Fire(event);
    if (!cancel_) return false;
    cancel_ = false;
    return true;
}

bool FileInUse(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;  // conflicts with every lock; asking needs no write access
    fl.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

}  // namespace ww
