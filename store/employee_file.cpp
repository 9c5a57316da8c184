#include "store/employee_file.h"

#include <string>
#include <system_error>

#include "common/errors.h"
#include "common/message.h"
#include "store/employee_rec.h"

namespace ww {

void CheckEmployeeFile(const std::filesystem::path& p20) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(p20, ec);
    if (ec) return;
    const std::uintmax_t records = size / sizeof(EmployeeRec);
    if (records > static_cast<std::uintmax_t>(kMaxEmployees))
        throw WwError(p20.string() + " holds " + std::to_string(records) +
                      " employee records; a client holds at most 10,000.~The file is damaged "
                      "and has not been opened.");
    if (const std::uintmax_t partial = size % sizeof(EmployeeRec); partial != 0)
        ShowMessage(p20.string() + " ends in a partial employee record of " +
                        std::to_string(partial) + " bytes.~The file is damaged; the partial " +
                        "record is ignored.",
                    kAppTitle, MsgIcon::Warning);
}

}  // namespace ww
