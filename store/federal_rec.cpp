#include "store/federal_rec.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/errors.h"

namespace ww {
namespace {

[[noreturn]] void RaiseFileError(const std::filesystem::path& path, const std::string& reason) {
    throw ERecordSetException(path.string() + "~" + reason);
}

[[noreturn]] void RaiseSystemError(const std::filesystem::path& path) {
    RaiseFileError(path, std::strerror(errno));
}

// Closes the descriptor on every path out; Close() reports the error of an explicit close.
class FileHandle {
public:
    FileHandle(const std::filesystem::path& path, int flags) : path_(path) {
        do {
            fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) RaiseSystemError(path_);
    }
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Fd() const { return fd_; }
    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) RaiseSystemError(path_);
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

void WriteRecord(const std::filesystem::path& path, const FederalRec& federal, int openFlags) {
    FileHandle file(path, O_WRONLY | openFlags);
    const char* data = reinterpret_cast<const char*>(&federal);
    std::size_t done = 0;
    while (done < sizeof federal) {
        const ssize_t n =
            ::pwrite(file.Fd(), data + done, sizeof federal - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RaiseSystemError(path);
        if (n == 0) RaiseFileError(path, "Nothing could be written");
        done += static_cast<std::size_t>(n);
    }
    if (::ftruncate(file.Fd(), sizeof federal) != 0) RaiseSystemError(path);
    file.Close();
}

FederalRec ReadRecord(const std::filesystem::path& path) {
    FileHandle file(path, O_RDONLY);
    FederalRec federal{};
    char* data = reinterpret_cast<char*>(&federal);
    std::size_t done = 0;
    while (done < sizeof federal) {
        const ssize_t n = ::read(file.Fd(), data + done, sizeof federal - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RaiseSystemError(path);
        if (n == 0) RaiseFileError(path, "Read beyond end of file");
        done += static_cast<std::size_t>(n);
    }
    return federal;
}

}  // namespace

void LoadFederalTables(const std::filesystem::path& folder, FederalRec& federal) {
    const std::filesystem::path path = folder / kFederalFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) WriteRecord(path, FederalRec{}, O_CREAT | O_EXCL);
    federal = ReadRecord(path);
}

void SaveFederalTables(const std::filesystem::path& folder, const FederalRec& federal) {
    WriteRecord(folder / kFederalFileName, federal, 0);
}

}  // namespace ww
