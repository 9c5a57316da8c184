#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/errors.h"
#include "store/record_set.h"

namespace ww {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& where, int error) {
    throw WwError("Unable to write " + where +
                  (error != 0 ? ":~" + std::string(std::strerror(error)) : std::string()));
}

// Forces the file's bytes onto the disk; 0 or the error.
int SyncFile(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

void RequireOutputTarget(const fs::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".P20" || ext == ".C20")
        throw WwError(file.string() + " is a client file; nothing was written.");
    if (FileInUse(file.string()))
        throw WwError(file.string() + " is in use by another program; nothing was written.");
}

void WriteOutput(const std::string& file, std::ostream& standardOut,
                 const std::function<void(std::ostream&)>& write) {
    if (file.empty()) {
        write(standardOut);
        if (!standardOut.flush()) Fail("to standard output", 0);
        return;
    }
    RequireOutputTarget(file);
    std::string temp = file + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) Fail(file, errno);
    int error = ::fchmod(fd, 0644) == 0 ? 0 : errno;
    ::close(fd);
    if (error == 0) {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        errno = 0;  // what a failed write leaves here names the reason
        try {
            write(out);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
        out.close();
        if (!out) error = errno != 0 ? errno : EIO;
    }
    if (error == 0) error = SyncFile(temp);
    if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail(file, error);
    }
}

}  // namespace ww
