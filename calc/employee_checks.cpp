#include "calc/employee_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "common/dates.h"
#include "common/validators.h"
#include "store/data_module.h"

namespace ww {

const std::string_view kDuplicateSSN =
    "There already exists an employee with the same~social security number in the database.";

namespace {

FieldCheck Fail(std::string field, std::string message) {
    return FieldError{std::move(field), std::move(message)};
}

std::string Trimmed(std::string_view s) {
    const auto blank = [](unsigned char c) { return c <= ' '; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A date field left as its empty mask (or never filled) holds no date.
bool DateEmpty(std::string_view date) {
    return std::all_of(date.begin(), date.end(), [](char c) { return c == ' ' || c == '/'; });
}

bool DateBad(const ShortString<10>& date) {
    return !DateEmpty(date.Bytes()) && !IsValidDate(date.Bytes());
}

bool HasGender(const EmployeeRec& e) {
    return e.Gender == 'F' || e.Gender == 'M';
}

bool HasMaritalStatus(const EmployeeRec& e) {
    return e.Single || e.Married || e.HeadOfHousehold;
}

bool HasFrequency(const EmployeeRec& e) {
    return e.PayFrequency >= 1 && e.PayFrequency <= 4;
}

// Steps shared by both checks, from the employee number to the gender.
FieldCheck NumberToGender(const EmployeeRec& e) {
    if (e.EmployeeNum == 0) return Fail("EmployeeNum", "Employee number is missing");
    if (IsBlank(e.StateName.Bytes()))
        return Fail("StateName", "Employee's Work State name is missing");
    if (!IsValidPhone(e.PhoneNumber.Bytes()))
        return Fail("PhoneNumber", "Employee's telephone number is invalid");
    if (!HasGender(e)) return Fail("Gender", "Employee's gender is missing");
    if (!IsValidSSN(e.SocSecNum.Bytes()))
        return Fail("SocSecNum", "Employee's social security number is invalid");
    return {};
}

FieldCheck DepartmentAndBank(const EmployeeRec& e) {
    if (IsBlank(e.Department.Bytes()))
        return Fail("Department", "Employee's department name is missing");
    if (IsBlank(e.Position.Bytes()))
        return Fail("Position", "Employee's department position name is missing");
    if (e.DirDeposit) {
        if (IsBlank(e.BankAcctNum.Bytes()))
            return Fail("BankAcctNum", "Bank account number is missing");
        if (!IsValidRoutingNumber(e.BankRouting.Bytes()))
            return Fail("BankRouting", "Bank Routing Transit Number is invalid");
        if (IsBlank(e.EmployeeID.Bytes()))
            return Fail("EmployeeID", "Employee identification string is missing");
        if (IsBlank(e.AccountType.Bytes())) return Fail("AccountType", "Account type is missing");
    }
    return {};
}

FieldCheck MaritalAndRates(const EmployeeRec& e) {
    if (!HasMaritalStatus(e))
        return Fail("Single", "You must check one of the Marital Status boxes");
    if (e.RegularRate == 0)
        return Fail("RegularRate", "Employee's hourly or daily rate is missing");
    if (e.StdRegTime == 0)
        return Fail("StdRegTime", "Employee's standard regular hours/days is missing");
    const bool described = !IsBlank(e.OtherRateDesc.Bytes());
    if (!described && e.OtherRate != 0)
        return Fail("OtherRateDesc", "Employee's other rate description is missing");
    if (described && e.OtherRate == 0)
        return Fail("OtherRate", "Employee's other rate amount is missing");
    return {};
}

struct DateRule {
    ShortString<10> EmployeeRec::*field;
    const char* name;
    const char* message;
};

constexpr DateRule kDates[] = {
    {&EmployeeRec::DateOfBirth, "DateOfBirth", "Employee's date of birth is invalid"},
    {&EmployeeRec::DateHired, "DateHired", "Employee's date hired is invalid"},
    {&EmployeeRec::DatePromoted, "DatePromoted", "Employee's date of last promotion is invalid"},
    {&EmployeeRec::DateOfRaise, "DateOfRaise", "Employee's date of last raise is invalid"},
    {&EmployeeRec::DateReviewed, "DateReviewed", "Employee's date of last review is invalid"},
    {&EmployeeRec::DateNextRev, "DateNextRev", "Employee's date of next review is invalid"},
    {&EmployeeRec::DateSuspend, "DateSuspend", "Employee's date suspended is invalid"},
    {&EmployeeRec::DateSuspEnds, "DateSuspEnds", "Employee's date supension ends is invalid"},
};

FieldCheck DateCheck(const EmployeeRec& e, const DateRule& rule) {
    if (DateBad(e.*rule.field)) return Fail(rule.name, rule.message);
    return {};
}

}  // namespace

FieldCheck EmployeeCheck(TFrmDataModule& dm, const EmployeeRec& e, bool ssnChanged) {
    if (IsBlank(e.LastName.Bytes())) return Fail("LastName", "Employee's last name is missing");
    if (IsBlank(e.FirstName.Bytes())) return Fail("FirstName", "Employee's first name is missing");
    if (IsBlank(e.Address.Bytes())) return Fail("Address", "Employee's street address is missing");
    if (IsBlank(e.City.Bytes())) return Fail("City", "Employee's City name is missing");
    if (IsBlank(e.State.Bytes())) return Fail("State", "Employee's state name is missing");
    if (!IsValidZip(e.ZipCode.Bytes())) return Fail("ZipCode", "Employee's Zip Code is invalid");
    if (auto error = NumberToGender(e)) return error;
    if (ssnChanged && SSNInUse(dm, e.SocSecNum.Bytes(), true))
        return Fail("SocSecNum", std::string(kDuplicateSSN));
    if (auto error = DepartmentAndBank(e)) return error;
    for (const DateRule& rule : kDates)
        if (auto error = DateCheck(e, rule)) return error;
    const bool startValid = IsValidDate(e.DateSuspend.Bytes());
    const bool endValid = IsValidDate(e.DateSuspEnds.Bytes());
    if (endValid && !startValid)
        return Fail("DateSuspend",
                    "Date suspension ends has a valid entry~however, date suspended is invalid");
    if (startValid && !endValid)
        return Fail("DateSuspEnds",
                    "Date suspended has a valid entry, however~date suspension ends is invalid");
    if (!HasFrequency(e)) return Fail("PayFrequency", "Employee's payroll frequency is missing");
    return MaritalAndRates(e);
}

FieldCheck NewEmployeeCheck(TFrmDataModule& dm, const EmployeeRec& e) {
    if (IsBlank(e.LastName.Bytes())) return Fail("LastName", "Employee's last name is missing");
    if (IsBlank(e.FirstName.Bytes())) return Fail("FirstName", "Employee's first name is missing");
    if (IsBlank(e.Address.Bytes())) return Fail("Address", "Employee's street address is missing");
    if (IsBlank(e.City.Bytes()))
        return Fail("City", "Employee's City, State, and Zip Code are missing");
    if (IsBlank(e.State.Bytes())) return Fail("State", "Employee's state name is missing");
    const std::string zip = Trimmed(e.ZipCode.Bytes());
    const bool zipValid = IsValidZip(zip);
    if (zip.size() >= 6 && !zipValid) return Fail("ZipCode", "Employee's Zip+4 is invalid");
    if (zip.empty()) return Fail("ZipCode", "Employee's Zip Code is missing");
    // Five characters that are not five digits ("1234-") are refused as well.
    if (!zipValid) return Fail("ZipCode", "Employee's Zip Code is invalid");
    if (auto error = NumberToGender(e)) return error;
    if (SSNInUse(dm, e.SocSecNum.Bytes(), false))
        return Fail("SocSecNum", std::string(kDuplicateSSN));
    if (auto error = DepartmentAndBank(e)) return error;
    for (int i : {0, 1, 5})
        if (auto error = DateCheck(e, kDates[i])) return error;
    if (!HasFrequency(e)) return Fail("PayFrequency", "Employee's payroll frequency is missing");
    const int filter = dm.Company.PayPeriodFilter;
    if (filter != 0 && filter != e.PayFrequency)
        return Fail("PayFrequency",
                    "This employee's payroll frequency is not consistent with~the current "
                    "payroll frequency that is being processed.");
    return MaritalAndRates(e);
}

FieldCheck W4Check(const EmployeeRec& e) {
    if (IsBlank(e.FirstName.Bytes())) return Fail("FirstName", "Employee's first name is missing");
    if (IsBlank(e.LastName.Bytes())) return Fail("LastName", "Employee's last name is missing");
    if (!IsValidSSN(e.SocSecNum.Bytes()))
        return Fail("SocSecNum", "Employee's social security number is invalid");
    if (IsBlank(e.Address.Bytes())) return Fail("Address", "Employee's street address is missing");
    if (IsBlank(e.City.Bytes())) return Fail("City", "Employee's City name is missing");
    if (IsBlank(e.State.Bytes())) return Fail("State", "Employee's state name is missing");
    if (!IsValidZip(e.ZipCode.Bytes())) return Fail("ZipCode", "Employee's Zip Code is invalid");
    if (!HasMaritalStatus(e)) return Fail("Single", "You must check one of the boxes in Step 1(c)");
    if (e.FW4Process) {
        if (e.FW4Box3a % 2000 != 0)
            return Fail("FW4Box3a", "This Field must be a multiple of 2000");
        if (e.FW4Box3b % 500 != 0) return Fail("FW4Box3b", "This Field must be a multiple of 500");
    }
    return {};
}

bool SSNInUse(TFrmDataModule& dm, std::string_view ssn, bool skipCurrent) {
    TRecordSet& set = dm.RSEmployee;
    if (!set.Active()) return false;
    const std::string wanted(ssn);
    const int self = skipCurrent ? set.CurrentRecord() : 0;
    const int count = set.RecordCount();
    bool found = false;
    set.RootRec();
    for (int i = 0; i < count && !found; ++i) {
        set.NextRec();
        found = set.CurrentRecord() != self && EqualNoCase(dm.Employee.SocSecNum.Bytes(), wanted);
    }
    set.PopRec();
    return found;
}

void ApplyDerivedFields(EmployeeRec& e) {
    e.FullName.SetBytes(Trimmed(e.FirstName.Bytes()) + " " + Trimmed(e.LastName.Bytes()) + " " +
                        Trimmed(e.Suffix.Bytes()));
    e.CityStateZip.SetBytes(Trimmed(e.City.Bytes()) + " " + std::string(e.State.Bytes()) + " " +
                            std::string(e.ZipCode.Bytes()));
    if (IsBlank(e.FW2CtrlNum.Bytes())) {
        const std::string_view ssn = e.SocSecNum.Bytes();
        e.FW2CtrlNum.SetBytes(
            std::string(e.LastName.Bytes().substr(0, 4)) + "-" +
            std::string(ssn.substr(ssn.size() - std::min<size_t>(4, ssn.size()))));
    }
    int month = 0, day = 0, year = 0;
    SplitDate(e.DateOfBirth.Bytes(), month, day, year);
    e.EmployeeAge = year == 0 ? 0 : 2019 - year;
}

std::string EmployeeCaption(const EmployeeRec& e) {
    return "Employee File Maintenance - " + Trimmed(e.FirstName.Str()) + " " +
           Trimmed(e.LastName.Str()) + " " + Trimmed(e.Suffix.Str());
}

void ComputeW4Box3(EmployeeRec& e) {
    const std::int64_t total = std::int64_t{e.FW4Box3a} + e.FW4Box3b;
    e.FW4Box3 = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void ApplyW4(const EmployeeRec& from, EmployeeRec& to) {
    to.FirstName = from.FirstName;
    to.LastName = from.LastName;
    to.SocSecNum = from.SocSecNum;
    to.Address = from.Address;
    to.City = from.City;
    to.State = from.State;
    to.ZipCode = from.ZipCode;
    to.Single = from.Single;
    to.Married = from.Married;
    to.HeadOfHousehold = from.HeadOfHousehold;
    to.FW4Process = from.FW4Process;
    to.FW4Box2c = from.FW4Box2c;
    to.FW4Box3a = from.FW4Box3a;
    to.FW4Box3b = from.FW4Box3b;
    to.FW4Box3 = from.FW4Box3;
    to.FW4Box4a = from.FW4Box4a;
    to.FW4Box4b = from.FW4Box4b;
    to.FedAddTax = from.FedAddTax;
}

bool CreateEmployee(TFrmDataModule& dm, const EmployeeRec& entered) {
    TRecordSet& set = dm.RSEmployee;
    const int before = set.RecordCount();
    set.NewRec();
    if (set.RecordCount() == before) return false;
    dm.Employee = entered;
    ApplyDerivedFields(dm.Employee);
    set.PostRec();
    dm.EmployeeCount = set.RecordCount();
    return true;
}

}  // namespace ww
