#include "common/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/errors.h"

namespace ww {
namespace {

[[noreturn]] void Fail(int error) {
    throw ECopyFileException(
        std::string("The following error occured during the copy file process:~") +
        std::strerror(error));
}

// A file descriptor closed on scope exit.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error close gives, which may be the first sign of a failed
    // write on some file systems.
    int Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Copies through a buffer: for file systems that cannot copy between files in the kernel.
int CopyThroughBuffer(int in, int out) {
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, n - done);
            if (w < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            done += w;
        }
    }
}

// Copies `in` from its start to the empty file `out`; returns 0 or the error number. The kernel
// copies between the files (no round trip through this process), in pieces after each of which
// the disk writes of the piece are started, so that the flush at the end finds little left to do
// (a client's employee file is up to 449 MB).
int CopyBytes(int in, int out) {
    constexpr std::size_t kPiece = 8 * 1024 * 1024;
    off_t copied = 0;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, kPiece, 0);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Not supported between these files: copy what is left the plain way.
            if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
                return CopyThroughBuffer(in, out);
            return errno;
        }
        ::sync_file_range(out, copied, n, SYNC_FILE_RANGE_WRITE);  // only a head start
        copied += n;
    }
}

// Writes the temporary copy; returns 0 or the error number.
int WriteTemp(int source, mode_t mode, std::string& tempName) {
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        const int error = errno;
        tempName.clear();  // nothing was created
        return error;
    }
    Fd temp(fd);
    if (::fchmod(temp.get(), mode) != 0) return errno;
    if (const int error = CopyBytes(source, temp.get())) return error;
    if (::fsync(temp.get()) != 0) return errno;
    return temp.Close();
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// The name of a temporary copy over `to` before mkstemp fills in the X's.
std::string TempPrefix(const std::filesystem::path& to) {
    return "." + to.filename().string() + ".";
}
constexpr std::string_view kTempSuffix = "XXXXXX";

// Writes the copy of `from` beside `to` under a temporary name; returns that name. Throws,
// leaving nothing behind, when the copy cannot be made.
std::string StageCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    Fd source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) Fail(errno);
    struct stat st {};
    if (::fstat(source.get(), &st) != 0) Fail(errno);

    std::string tempName = (FolderOf(to) / (TempPrefix(to) + std::string(kTempSuffix))).string();
    if (const int error = WriteTemp(source.get(), st.st_mode & 07777, tempName)) {
        if (!tempName.empty()) ::unlink(tempName.c_str());
        Fail(error);
    }
    return tempName;
}

}  // namespace

void CopyFilesOver(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies) {
    std::vector<std::string> staged;
    try {
        for (const auto& [from, to] : copies) {
            if (BeforeFileCopy) BeforeFileCopy(to);
            staged.push_back(StageCopy(from, to));
        }
    } catch (...) {
        for (const std::string& temp : staged) ::unlink(temp.c_str());
        throw;
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (::rename(staged[i].c_str(), copies[i].second.c_str()) != 0) {
            const int error = errno;
            for (std::size_t j = i; j < staged.size(); ++j) ::unlink(staged[j].c_str());
            Fail(error);
        }
    }
    // Make the renames themselves durable.
    for (const auto& [from, to] : copies) {
        Fd dir(::open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() < 0 || ::fsync(dir.get()) != 0) Fail(errno);
    }
}

void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    CopyFilesOver({{from, to}});
}

void RemoveLeftoverCopies(const std::filesystem::path& to) {
    const std::string prefix = TempPrefix(to);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(to), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kTempSuffix.size() && name.starts_with(prefix) &&
            entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace ww
