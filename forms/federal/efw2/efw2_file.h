#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ww {

class TFrmDataModule;
struct CompanyRec;
struct EmployeeRec;
struct PreparerRec;
struct Efw2Submitter;

// The electronic W-2 file that employers send to the Social Security Administration (format
// EFW2, SSA Publication 42-007, tax year 2020): a submitter record RA, an employer record RE,
// per employee a wage record RW (followed by an optional record RO when the employee has amounts
// only that record holds), the totals RT (and RU for the RO records) and the final record RF.
// Every record is 512 characters; in the file each ends with a carriage return and line feed.
inline constexpr std::size_t kEfw2RecordLength = 512;

// A check the file failed: who ("Submitter", "Employer" or the employee as "Last, First
// (employee n)", n the record number), the field, and the whole message naming both.
struct Efw2Failure {
    std::string who, field, message;
};

// The records of the file, or the first failed check and no records.
struct Efw2File {
    std::optional<Efw2Failure> failure;
    std::vector<std::string> records;
};

// The file for a client's employees in file order, with the amounts of their W-2s and the
// company's W-3 boxes (kind of payer, kind of employer, third-party sick pay, establishment
// number, other EIN, box 14, contact). A failed check gives no records.
Efw2File BuildEfw2(std::vector<EmployeeRec> employees, const CompanyRec& company,
                   const Efw2Submitter& submitter, const PreparerRec& preparer);
// The same for `count` employees that `walk` hands to its visitor one at a time, in file order.
// The visitor may change the record it is given.
using EmployeeVisit = std::function<void(EmployeeRec&)>;
using EmployeeWalk = std::function<void(const EmployeeVisit&)>;
Efw2File BuildEfw2(std::size_t count, const EmployeeWalk& walk, const CompanyRec& company,
                   const Efw2Submitter& submitter, const PreparerRec& preparer);
// The same for the open client's employee file, working company record and the preparer.
Efw2File BuildEfw2(TFrmDataModule& dm, const Efw2Submitter& submitter);

// The records as the file holds them: each followed by CR LF.
std::string Efw2Text(const std::vector<std::string>& records);

}  // namespace ww
