#include "workflow/direct_deposit.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>

#include "common/errors.h"
#include "common/rounding.h"
#include "store/data_module.h"
#include "store/employee_span_walk.h"

namespace ww {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameLength = 22;

std::string_view NamePart(const EmployeeRec& e) {
    return e.FullName.Bytes().substr(0, kNameLength);
}

std::string Money(double amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", RoundCents(amount));
    return text;
}

bool Breaks(std::string_view field) {
    return field.find_first_of(",\r\n") != std::string_view::npos;
}

// Every employee with the fields of a direct deposit line, FullName to NetPay, read.
void ForEachDepositSpan(TFrmDataModule& dm, const std::function<void(const EmployeeRec&)>& visit) {
    static_assert(offsetof(EmployeeRec, FullName) < offsetof(EmployeeRec, DirDeposit) &&
                  offsetof(EmployeeRec, AccountType) < offsetof(EmployeeRec, NetPay));
    ForEachEmployeeSpan(dm.RSEmployee, offsetof(EmployeeRec, FullName),
                        offsetof(EmployeeRec, NetPay) + sizeof(PeriodTotals), visit);
}

}  // namespace

fs::path DirectDepositFileName(const std::string& clientFileName) {
    return fs::path(clientFileName).replace_extension(".txt");
}

bool HasDirectDepositLine(const EmployeeRec& e) {
    return e.DirDeposit && e.NetPay.Cur > 0;
}

std::string DirectDepositLine(const CompanyRec& c, const EmployeeRec& e, int payDay) {
    std::string line;
    for (std::string_view field : {c.AccountID.Bytes(), NamePart(e), e.BankAcctNum.Bytes(),
                                   e.BankRouting.Bytes(), e.EmployeeID.Bytes()}) {
        line.append(field);
        line += ',';
    }
    line += Money(e.NetPay.Cur) + ',';
    line += std::to_string(payDay) + ',';
    line += e.AccountType.Bytes() == "Checking" ? "22," : "32,";
    return line;
}

std::optional<std::string> DirectDepositLineFault(const CompanyRec& c, const EmployeeRec& e) {
    const std::pair<const char*, std::string_view> fields[] = {
        {"the company's account ID", c.AccountID.Bytes()},
        {"the name", NamePart(e)},
        {"the bank account number", e.BankAcctNum.Bytes()},
        {"the bank routing number", e.BankRouting.Bytes()},
        {"the employee ID", e.EmployeeID.Bytes()},
    };
    for (const auto& [what, value] : fields) {
        if (!Breaks(value)) continue;
        return "The payroll cannot be posted.~~The direct deposit line of " + e.FullName.Str() +
               " would be wrong:~" + what +
               " holds a comma or a line break, which would move~the fields that follow it in "
               "the direct deposit file.~~Correct it and post again.";
    }
    return std::nullopt;
}

std::optional<std::string> FindDirectDepositFault(TFrmDataModule& dm) {
    std::optional<std::string> fault;
    ForEachDepositSpan(dm, [&](const EmployeeRec& e) {
        if (!fault && HasDirectDepositLine(e)) fault = DirectDepositLineFault(dm.Company, e);
    });
    return fault;
}

void WriteDirectDepositFile(TFrmDataModule& dm, int payDay) {
    const fs::path file = DirectDepositFileName(dm.ClientFileName);
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) throw WwError("Unable to delete " + file.string() + ":~" + ec.message());
    std::string lines;
    ForEachDepositSpan(dm, [&](const EmployeeRec& e) {
        if (HasDirectDepositLine(e)) lines += DirectDepositLine(dm.Company, e, payDay) + "\r\n";
    });
    if (lines.empty()) return;
    std::ofstream out(file, std::ios::binary);
    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    out.close();
    if (!out) throw WwError("Unable to write " + file.string() + ":~" + std::strerror(errno));
}

}  // namespace ww
