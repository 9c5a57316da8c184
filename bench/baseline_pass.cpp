// The yardsticks of the whole-command timings, plain file work with nothing of the program in it:
//   baseline_pass read CLIENT.P20             reads every employee record once
//   baseline_pass rewrite CLIENT.P20          reads every employee record and writes it back
//   baseline_pass copy CLIENT.P20 FOLDER      copies the client pair (.P20, .C20) into FOLDER
// Records are moved one at a time with the employee record's size, as the program moves them.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/employee_rec.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

void Pass(const fs::path& file, bool write) {
    const int fd = ::open(file.c_str(), write ? O_RDWR : O_RDONLY);
    if (fd < 0) Fail("open " + file.string());
    std::vector<char> record(sizeof(ww::EmployeeRec));
    const auto size = static_cast<off_t>(record.size());
    const off_t count = ::lseek(fd, 0, SEEK_END) / size;
    for (off_t n = 0; n < count; ++n) {
        if (::pread(fd, record.data(), record.size(), n * size) != size) Fail("read");
        if (write && ::pwrite(fd, record.data(), record.size(), n * size) != size) Fail("write");
    }
    if (::close(fd) != 0) Fail("close");
}

void Copy(const fs::path& from, const fs::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY);
    if (in < 0) Fail("open " + from.string());
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) Fail("create " + to.string());
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) Fail("read " + from.string());
        if (n == 0) break;
        if (::write(out, buffer.data(), n) != n) Fail("write " + to.string());
    }
    if (::close(in) != 0 || ::close(out) != 0) Fail("close");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && (args[0] == "read" || args[0] == "rewrite")) {
            Pass(args[1], args[0] == "rewrite");
        } else if (args.size() == 3 && args[0] == "copy") {
            const fs::path employees = args[1];
            const fs::path company = fs::path(employees).replace_extension(".C20");
            Copy(company, fs::path(args[2]) / company.filename());
            Copy(employees, fs::path(args[2]) / employees.filename());
        } else {
            std::cerr << "usage: baseline_pass read|rewrite CLIENT.P20\n"
                         "       baseline_pass copy CLIENT.P20 FOLDER\n";
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "baseline_pass: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
