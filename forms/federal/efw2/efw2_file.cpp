#include "forms/federal/efw2/efw2_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/validators.h"
#include "common/win1252.h"
#include "forms/federal/efw2/efw2_submitter.h"
#include "forms/federal/form_w2/form_w2.h"
#include "forms/federal/form_w3/form_w3.h"
#include "forms/form_page.h"
#include "store/data_module.h"
#include "store/preparer_rec.h"
#include "store/states.h"
#include "workflow/employee_walk.h"

// Positions are those of SSA Publication 42-007 (EFW2), tax year 2020, counted from 1 as the
// publication counts them, each from the layout of its record: "Submitter Record
// (Code RA)", "Employer Record (Code RE)", "Employee Wage Record (Code RW)", "Employee Optional
// Record (Code RO)", "Total Record (Code RT)", "Total Optional Record (Code RU)" and "Final
// Record (Code RF)". The 2020 limits come from its Appendix H "Maximum Wage and Tax Table", the
// relational checks from its "Common Conditions That Will Cause the Social Security
// Administration (SSA) to Reject an Electronic and Paper Wage File".

namespace ww {
namespace {

using Cents = std::int64_t;

constexpr std::string_view kTaxYear = "2020";
constexpr Cents kWageBase = 13'770'000;            // social security wage base 137,700.00
constexpr Cents kMaxSocialSecurityTax = 853'740;   // 6.2 % of the wage base, 8,537.40
constexpr Cents kHouseholdThreshold = 220'000;     // household coverage threshold 2,200.00
constexpr Cents kMaxWageRecordAmount = 99'999'999'999;  // eleven digits

Cents ToCents(double value) { return std::llround(RoundCents(value) * 100); }

std::string AmountText(Cents cents) {
    return FormatFloat(",0.00", static_cast<double>(cents) / 100);
}

// One money field of the RW or RO record and the RT or RU field that totals it.
struct MoneyField {
    std::string_view key;  // the W-2 box number or box 12 code
    std::string_view label;
    bool optionalRecord;   // RO/RU instead of RW/RT
    int from, to, totalFrom, totalTo;
};

// Codes J, K, L and P of box 12 are not kept by the SSA and have no field. Codes A and B share
// one field. Box 11 goes to the field for plans other than section 457 plans: the program keeps
// one amount for box 11.
constexpr MoneyField kMoneyFields[] = {
    {"1", "Box 1 (wages, tips, other compensation)", false, 188, 198, 10, 24},
    {"2", "Box 2 (federal income tax withheld)", false, 199, 209, 25, 39},
    {"3", "Box 3 (social security wages)", false, 210, 220, 40, 54},
    {"4", "Box 4 (social security tax withheld)", false, 221, 231, 55, 69},
    {"5", "Box 5 (Medicare wages and tips)", false, 232, 242, 70, 84},
    {"6", "Box 6 (Medicare tax withheld)", false, 243, 253, 85, 99},
    {"7", "Box 7 (social security tips)", false, 254, 264, 100, 114},
    {"10", "Box 10 (dependent care benefits)", false, 276, 286, 130, 144},
    {"D", "Box 12 code D", false, 287, 297, 145, 159},
    {"E", "Box 12 code E", false, 298, 308, 160, 174},
    {"F", "Box 12 code F", false, 309, 319, 175, 189},
    {"G", "Box 12 code G", false, 320, 330, 190, 204},
    {"H", "Box 12 code H", false, 331, 341, 205, 219},
    {"W", "Box 12 code W", false, 364, 374, 250, 264},
    {"11", "Box 11 (nonqualified plans)", false, 375, 385, 265, 279},
    {"Q", "Box 12 code Q", false, 386, 396, 280, 294},
    {"C", "Box 12 code C", false, 408, 418, 310, 324},
    {"V", "Box 12 code V", false, 419, 429, 340, 354},
    {"Y", "Box 12 code Y", false, 430, 440, 355, 369},
    {"AA", "Box 12 code AA", false, 441, 451, 370, 384},
    {"BB", "Box 12 code BB", false, 452, 462, 385, 399},
    {"DD", "Box 12 code DD", false, 463, 473, 295, 309},
    {"FF", "Box 12 code FF", false, 474, 484, 400, 414},
    {"8", "Box 8 (allocated tips)", true, 12, 22, 10, 24},
    {"AB", "Box 12 codes A and B", true, 23, 33, 25, 39},
    {"R", "Box 12 code R", true, 34, 44, 40, 54},
    {"S", "Box 12 code S", true, 45, 55, 55, 69},
    {"T", "Box 12 code T", true, 56, 66, 70, 84},
    {"M", "Box 12 code M", true, 67, 77, 85, 99},
    {"N", "Box 12 code N", true, 78, 88, 100, 114},
    {"Z", "Box 12 code Z", true, 89, 99, 115, 129},
    {"EE", "Box 12 code EE", true, 111, 121, 145, 159},
    {"GG", "Box 12 code GG", true, 122, 132, 160, 174},
    {"HH", "Box 12 code HH", true, 133, 143, 175, 189},
};
constexpr std::size_t kFieldCount = std::size(kMoneyFields);
using Amounts = std::array<Cents, kFieldCount>;

constexpr std::size_t FieldOf(std::string_view key) {
    if (key == "A" || key == "B") key = "AB";
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kMoneyFields[i].key == key) return i;
    return kFieldCount;
}
constexpr std::size_t kBox3 = FieldOf("3"), kBox4 = FieldOf("4"), kBox5 = FieldOf("5"),
                      kBox6 = FieldOf("6"), kBox7 = FieldOf("7");

// One 512-character record filled by the publication's positions.
class Record {
public:
    explicit Record(std::string_view id) : text_(kEfw2RecordLength, ' ') { Text(1, 2, id); }
    // Left-justified and blank-filled; the checks made sure the value fits.
    void Text(int from, int to, std::string_view value) {
        const std::size_t width = static_cast<std::size_t>(to - from + 1);
        text_.replace(from - 1, std::min(width, value.size()), value.substr(0, width));
    }
    // Right-justified and zero-filled, without sign or decimal point (money in cents).
    void Number(int from, int to, Cents value) {
        const std::size_t width = static_cast<std::size_t>(to - from + 1);
        std::string digits = std::to_string(value);
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        text_.replace(from - 1, width, digits.substr(digits.size() - width));
    }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Digits(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}
// Names take letters, blanks, hyphens and apostrophes; a suffix letters only.
bool IsNameText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsLetter(c) || c == ' ' || c == '-' || c == '\''; });
}
bool IsSuffixText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsLetter); }

// ZIP code and extension from "ddddd" or "ddddd-dddd".
std::pair<std::string, std::string> ZipParts(std::string_view zip) {
    const std::string digits = Digits(zip);
    return {digits.substr(0, 5), digits.size() > 5 ? digits.substr(5, 4) : std::string()};
}

// An organisation's name and address as the RA and RE records take them.
struct Address {
    std::string name, location, delivery, city, state, zip;
};

// A value as a message quotes it: the stored Windows-1252 text in UTF-8.
std::string Quoted(std::string_view value) { return "\"" + Win1252ToUtf8(value) + "\""; }

// The checks, in order, each recording the first failure only.
class Checks {
public:
    bool Failed() const { return failure_.has_value(); }
    std::optional<Efw2Failure> Take() { return std::move(failure_); }

    void Who(std::string who) { who_ = std::move(who); }
    void Fail(std::string_view field, const std::string& problem) {
        FailWith(field, std::string(field) + " " + problem);
    }
    void FailWith(std::string_view field, const std::string& text) {
        if (!failure_) failure_ = Efw2Failure{who_, std::string(field), who_ + ": " + text};
    }
    void Required(std::string_view field, std::string_view value) {
        if (Trim(value).empty()) Fail(field, "is missing.");
    }
    // Free text: printable ASCII within the field's width.
    void Text(std::string_view field, std::string_view value, std::size_t width) {
        if (!IsPrintableAscii(value))
            Fail(field, Quoted(value) + " has characters the file does not allow.");
        else if (Trim(value).size() > width)
            Fail(field, Quoted(Trim(value)) + " is longer than the " + std::to_string(width) +
                            " characters the file allows.");
    }
    void Name(std::string_view field, std::string_view value, bool suffix = false) {
        if (!(suffix ? IsSuffixText(Trim(value)) : IsNameText(value)))
            Fail(field, Quoted(value) + " has characters the file does not allow (" +
                            (suffix ? "letters only" : "letters, blanks, hyphens and apostrophes") +
                            ").");
    }
    void Place(const Address& a) {
        Text("Address", a.delivery, 22);
        Text("City", a.city, 22);
        if (!Trim(a.state).empty() && StateIndexOf(Trim(a.state)) == kStateCount)
            Fail("State", Quoted(a.state) + " is not a state abbreviation.");
        if (!Trim(a.zip).empty() && !IsValidZip(a.zip))
            Fail("ZIP code", Quoted(a.zip) + " is not a ZIP code.");
    }
    void Ein(std::string_view field, std::string_view ein) {
        if (!IsValidEIN(ein)) Fail(field, Quoted(ein) + " is not a valid EIN.");
    }

private:
    std::string who_;
    std::optional<Efw2Failure> failure_;
};

// An employee's W-2 as the file reports it.
struct Wage {
    const EmployeeRec* employee;
    Amounts amounts{};
    bool HasOptional() const {
        for (std::size_t i = 0; i < kFieldCount; ++i)
            if (kMoneyFields[i].optionalRecord && amounts[i] != 0) return true;
        return false;
    }
};

Wage WageOf(const EmployeeRec& e) {
    Wage w{&e};
    const W2Amounts a = W2AmountsOf(e);
    const std::pair<std::string_view, double> boxes[] = {
        {"1", a.box1}, {"2", a.box2}, {"3", a.box3}, {"4", a.box4},   {"5", a.box5},  {"6", a.box6},
        {"7", a.box7}, {"8", a.box8}, {"10", a.box10}, {"11", a.box11}};
    for (const auto& [key, amount] : boxes) w.amounts[FieldOf(key)] = ToCents(amount);
    const std::pair<const ShortString<2>&, double> box12[] = {{e.FW2Box12Code1, e.FW2Box12Amt1},
                                                              {e.FW2Box12Code2, e.FW2Box12Amt2},
                                                              {e.FW2Box12Code3, e.FW2Box12Amt3},
                                                              {e.FW2Box12Code4, e.FW2Box12Amt4}};
    for (const auto& [code, amount] : box12) {
        const std::size_t field = FieldOf(code.Str());
        if (field < kFieldCount) w.amounts[field] += ToCents(amount);
    }
    return w;
}

// Employment code (RE position 219) from the W-3's kind of payer, kind of employer (RE
// position 174) from its kind of employer; blank when no box is checked. Employment codes: R
// regular (Form 941), M military, A agriculture (Form 943), F regular (Form 944), X railroad
// (CT-1), H household, Q Medicare qualified government employment.
char EmploymentCode(const CompanyRec& c) {
    constexpr char codes[] = {'R', 'M', 'A', 'F', 'X', 'H', 'Q'};  // boxes 1 to 7
    for (int n = fw3::kFirstPayer; n <= fw3::kLastPayer; ++n)
        if (c.FW3Boxes(n)) return codes[n - fw3::kFirstPayer];
    return ' ';
}
char KindOfEmployer(const CompanyRec& c) {
    constexpr char codes[] = {'N', 'T', 'S', 'Y', 'F'};  // boxes 8 to 12
    for (int n = fw3::kFirstEmployer; n <= fw3::kLastEmployer; ++n)
        if (c.FW3Boxes(n)) return codes[n - fw3::kFirstEmployer];
    return ' ';
}

Address CompanyAddress(const CompanyRec& c) {
    const std::string suite = Trim(c.SuiteNum.Bytes());
    return {std::string(c.Name.Bytes()),     suite.empty() ? "" : "STE " + suite,
            std::string(c.Address.Bytes()),  std::string(c.City.Bytes()),
            std::string(c.State.Bytes()),    std::string(c.ZipCode.Bytes())};
}

Address PreparerAddress(const PreparerRec& p) {
    return {std::string(p.FirmName.Bytes()), "",
            std::string(p.Address.Bytes()),  std::string(p.City.Bytes()),
            std::string(p.State.Bytes()),    std::string(p.ZipCode.Bytes())};
}

void CheckSubmitter(Checks& check, const Efw2Submitter& s, const Address& org,
                    const PreparerRec& preparer) {
    check.Who("Submitter");
    const bool userId = s.userId.size() == 8 &&
                        std::all_of(s.userId.begin(), s.userId.end(), [](char c) {
                            return IsLetter(c) || (c >= '0' && c <= '9');
                        });
    if (!userId) check.Fail("User ID", "\"" + s.userId + "\" is not an SSA user ID of eight letters and digits.");
    const bool code = std::any_of(kEfw2PreparerCodes.begin(), kEfw2PreparerCodes.end(),
                                  [&](const Efw2PreparerCode& p) { return p.code == s.preparerCode; });
    if (!code) check.Fail("Preparer code", "\"" + s.preparerCode + "\" is not one of A, L, S, P and O.");
    if (s.preparerCode != "L") {
        // The submitting organisation is the preparer's firm.
        check.Ein("Preparer's firm EIN", preparer.PrepEIN.Bytes());
        check.Required("Preparer's firm name", org.name);
        check.Text("Preparer's firm name", org.name, 57);
        check.Place(org);
    }
    check.Required("Contact name", s.contactName);
    // The submitter's texts come from the settings in UTF-8.
    check.Text("Contact name", Utf8ToWin1252(s.contactName), 27);
    if (!IsValidPhone(s.contactPhone))
        check.Fail("Contact phone", "\"" + s.contactPhone + "\" is not a telephone number ddd-ddd-dddd.");
    check.Required("Contact e-mail", s.contactEmail);
    if (s.contactEmail.find('@') == std::string::npos || s.contactEmail.find(' ') != std::string::npos)
        check.Fail("Contact e-mail", "\"" + s.contactEmail + "\" is not an e-mail address.");
    check.Text("Contact e-mail", Utf8ToWin1252(s.contactEmail), 40);
    if (!s.contactFax.empty() && !IsValidPhone(s.contactFax))
        check.Fail("Contact fax", "\"" + s.contactFax + "\" is not a telephone number ddd-ddd-dddd.");
}

void CheckEmployer(Checks& check, const CompanyRec& c, std::size_t employees) {
    check.Who("Employer");
    check.Ein("Employer identification number", c.FederalID.Bytes());
    check.Required("Name", c.Name.Bytes());
    check.Text("Name", c.Name.Bytes(), 57);
    check.Place(CompanyAddress(c));
    if (!IsBlank(c.FW3OtherID.Bytes())) check.Ein("Other EIN (Form W-3 box h)", c.FW3OtherID.Bytes());
    check.Text("Establishment number (Form W-3 box d)", c.FW3EstNumber.Bytes(), 4);
    if (EmploymentCode(c) == ' ') check.Fail("Kind of payer (Form W-3)", "is not checked.");
    if (KindOfEmployer(c) == ' ') check.Fail("Kind of employer (Form W-3)", "is not checked.");
    const Cents box14 = ToCents(c.FW3Box14);
    if (box14 < 0) check.Fail("Form W-3 box 14", "is negative.");
    if (box14 > kMaxWageRecordAmount) check.Fail("Form W-3 box 14", AmountText(box14) + " is beyond the field.");
    if (employees == 0) check.FailWith("Employees", "There are no employees to report.");
}

void CheckEmployee(Checks& check, const Wage& w, int number, char employmentCode) {
    const EmployeeRec& e = *w.employee;
    const std::string first = Trim(e.FirstName.Str());
    check.Who(Trim(e.LastName.Str()) + (first.empty() ? "" : ", " + first) + " (employee " +
              std::to_string(number) + ")");
    // The W-2's own checks: the file reports what the form prints.
    if (const auto w2 = CheckW2(e)) check.FailWith(w2->field, w2->message);
    if (!IsValidSSN(e.SocSecNum.Bytes()))
        check.Fail("Social security number", "\"" + e.SocSecNum.Str() + "\" is not valid.");
    check.Required("First name", e.FirstName.Bytes());
    check.Name("First name", e.FirstName.Bytes());
    check.Required("Last name", e.LastName.Bytes());
    check.Name("Last name", e.LastName.Bytes());
    check.Name("Suffix", e.Suffix.Bytes(), true);
    check.Place({"", "", std::string(e.Address.Bytes()), std::string(e.City.Bytes()),
                 std::string(e.State.Bytes()), std::string(e.ZipCode.Bytes())});
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (w.amounts[i] < 0) check.Fail(kMoneyFields[i].label, AmountText(w.amounts[i]) + " is negative.");
        if (w.amounts[i] > kMaxWageRecordAmount)
            check.Fail(kMoneyFields[i].label,
                       AmountText(w.amounts[i]) + " is beyond the 11 digits the file allows.");
    }
    // Railroad and Medicare qualified government employment report no social security wages
    // or tax, railroad no Medicare either.
    if (employmentCode == 'Q' || employmentCode == 'X')
        for (std::size_t box : {kBox3, kBox4, kBox7})
            if (w.amounts[box] != 0) check.Fail(kMoneyFields[box].label, "must be zero for this kind of payer.");
    if (employmentCode == 'X')
        for (std::size_t box : {kBox5, kBox6})
            if (w.amounts[box] != 0) check.Fail(kMoneyFields[box].label, "must be zero for this kind of payer.");
    const Cents socialSecurity = w.amounts[kBox3] + w.amounts[kBox7];
    const Cents medicare = w.amounts[kBox5];
    if (medicare < socialSecurity)
        check.Fail(kMoneyFields[kBox5].label,
                   AmountText(medicare) + " is less than social security wages and tips " +
                       AmountText(socialSecurity) + ".");
    if (w.amounts[kBox4] > 0 && socialSecurity == 0)
        check.Fail(kMoneyFields[kBox4].label, "is withheld without social security wages or tips.");
    if (w.amounts[kBox6] > 0 && medicare == 0)
        check.Fail(kMoneyFields[kBox6].label, "is withheld without Medicare wages.");
    if (socialSecurity > kWageBase)
        check.Fail(kMoneyFields[kBox3].label,
                   "and tips " + AmountText(socialSecurity) +
                       " are above the 2020 social security wage base of " + AmountText(kWageBase) + ".");
    if (w.amounts[kBox4] > kMaxSocialSecurityTax)
        check.Fail(kMoneyFields[kBox4].label, AmountText(w.amounts[kBox4]) +
                                                  " is above the 2020 maximum of " +
                                                  AmountText(kMaxSocialSecurityTax) + ".");
    if (employmentCode == 'H' && (socialSecurity > 0 || medicare > 0) &&
        socialSecurity < kHouseholdThreshold && medicare < kHouseholdThreshold)
        check.Fail(kMoneyFields[kBox3].label,
                   "and box 5 are below the 2020 household coverage threshold of " +
                       AmountText(kHouseholdThreshold) + ".");
}

void PutAddress(Record& r, int nameFrom, int nameTo, const Address& a) {
    // Name, then location and delivery address, city, state, ZIP code and extension, each of
    // the widths 22, 22, 22, 2, 5 and 4 that RA and RE share.
    const auto [zip, extension] = ZipParts(a.zip);
    int at = nameTo + 1;
    r.Text(nameFrom, nameTo, UpperCase(Trim(a.name)));
    r.Text(at, at + 21, UpperCase(Trim(a.location)));
    r.Text(at + 22, at + 43, UpperCase(Trim(a.delivery)));
    r.Text(at + 44, at + 65, UpperCase(Trim(a.city)));
    r.Text(at + 66, at + 67, UpperCase(Trim(a.state)));
    r.Text(at + 68, at + 72, zip);
    r.Text(at + 73, at + 76, extension);
}

}  // namespace

Efw2File BuildEfw2(std::vector<EmployeeRec> employees, const CompanyRec& c,
                   const Efw2Submitter& s, const PreparerRec& preparer) {
    return BuildEfw2(
        employees.size(),
        [&employees](const EmployeeVisit& visit) {
            for (EmployeeRec& e : employees) visit(e);
        },
        c, s, preparer);
}

Efw2File BuildEfw2(std::size_t count, const EmployeeWalk& walk, const CompanyRec& c,
                   const Efw2Submitter& s, const PreparerRec& preparer) {
    // The W-2s as they print: the proposed deferrals and the entries in upper case.
    const auto asPrinted = [](EmployeeRec& e) {
        ProposeDeferrals(e);
        NormalizeW2Entries(e);
        return WageOf(e);
    };

    const bool selfPrepared = s.preparerCode == "L";
    const Address org = selfPrepared ? CompanyAddress(c) : PreparerAddress(preparer);
    const std::string orgEin(selfPrepared ? c.FederalID.Bytes() : preparer.PrepEIN.Bytes());
    Checks check;
    CheckSubmitter(check, s, org, preparer);
    CheckEmployer(check, c, count);
    if (check.Failed()) return {check.Take(), {}};
    const char employmentCode = EmploymentCode(c);

    Efw2File file;
    // Code RA: the submitter. Software code "98" (in-house program) needs no
    // software vendor code.
    Record ra("RA");
    ra.Text(3, 11, Digits(orgEin));
    ra.Text(12, 19, UpperCase(s.userId));
    ra.Text(29, 29, "0");  // not a resubmission
    ra.Text(36, 37, "98");
    PutAddress(ra, 38, 94, org);    // company: 38-94 name ... 168-171 ZIP extension
    PutAddress(ra, 217, 273, org);  // submitter: 217-273 name ... 347-350 ZIP extension
    ra.Text(396, 422, UpperCase(Trim(s.contactName)));
    ra.Text(423, 437, Digits(s.contactPhone));
    ra.Text(446, 485, Trim(s.contactEmail));
    ra.Text(489, 498, Digits(s.contactFax));
    ra.Text(500, 500, s.preparerCode);
    file.records.push_back(ra.Take());

    // Code RE: the employer.
    Record re("RE");
    re.Text(3, 6, kTaxYear);
    re.Text(8, 16, Digits(c.FederalID.Bytes()));
    re.Text(26, 26, "0");  // not the business's last year
    re.Text(27, 30, UpperCase(Trim(c.FW3EstNumber.Bytes())));
    re.Text(31, 39, Digits(c.FW3OtherID.Bytes()));
    PutAddress(re, 40, 96, CompanyAddress(c));  // 40-96 name ... 170-173 ZIP extension
    re.Text(174, 174, std::string(1, KindOfEmployer(c)));
    re.Text(219, 219, std::string(1, employmentCode));
    re.Text(221, 221, c.FW3Boxes(fw3::kSickPay) ? "1" : "0");
    // The contact as the W-3 names it: its contact person, else the signer.
    const std::string contact(IsBlank(c.FW3Contact.Bytes()) ? c.SignerName.Bytes() : c.FW3Contact.Bytes());
    re.Text(222, 248, UpperCase(Trim(contact)));
    if (IsValidPhone(c.PhoneNumber.Bytes())) re.Text(249, 263, Digits(c.PhoneNumber.Bytes()));
    if (IsValidPhone(c.FaxNumber.Bytes())) re.Text(269, 278, Digits(c.FaxNumber.Bytes()));
    if (IsPrintableAscii(c.EmailAddress.Bytes())) re.Text(279, 318, Trim(c.EmailAddress.Bytes()));
    file.records.push_back(re.Take());

    // Each employee is checked and written in one walk, so that only one employee is held at a
    // time; after a failed check the rest are passed over and no record is kept.
    Amounts totals{};
    int wageRecords = 0, optionalRecords = 0;
    walk([&](EmployeeRec& e) {
        if (check.Failed()) return;
        const Wage w = asPrinted(e);
        CheckEmployee(check, w, ++wageRecords, employmentCode);
        if (check.Failed()) return;
        // Code RW.
        Record rw("RW");
        rw.Text(3, 11, Digits(e.SocSecNum.Bytes()));
        rw.Text(12, 26, UpperCase(Trim(e.FirstName.Bytes())));
        rw.Text(42, 61, UpperCase(Trim(e.LastName.Bytes())));
        rw.Text(62, 65, UpperCase(Trim(e.Suffix.Bytes())));
        const auto [zip, extension] = ZipParts(e.ZipCode.Bytes());
        rw.Text(88, 109, UpperCase(Trim(e.Address.Bytes())));
        rw.Text(110, 131, UpperCase(Trim(e.City.Bytes())));
        rw.Text(132, 133, UpperCase(Trim(e.State.Bytes())));
        rw.Text(134, 138, zip);
        rw.Text(139, 142, extension);
        Record ro("RO");
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            const MoneyField& f = kMoneyFields[i];
            (f.optionalRecord ? ro : rw).Number(f.from, f.to, w.amounts[i]);
            totals[i] += w.amounts[i];
        }
        rw.Text(486, 486, e.FW2Box13Chk1 ? "1" : "0");  // statutory employee
        rw.Text(488, 488, e.FW2Box13Chk2 ? "1" : "0");  // retirement plan
        rw.Text(489, 489, e.FW2Box13Chk3 ? "1" : "0");  // third-party sick pay
        file.records.push_back(rw.Take());
        // Code RO: only for an employee with amounts it holds.
        if (w.HasOptional()) {
            file.records.push_back(ro.Take());
            ++optionalRecords;
        }
    });

    if (check.Failed()) return {check.Take(), {}};

    // Code RT, and Code RU when there are RO records.
    Record rt("RT");
    rt.Number(3, 9, wageRecords);
    Record ru("RU");
    ru.Number(3, 9, optionalRecords);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const MoneyField& f = kMoneyFields[i];
        (f.optionalRecord ? ru : rt).Number(f.totalFrom, f.totalTo, totals[i]);
    }
    rt.Number(325, 339, ToCents(c.FW3Box14));  // income tax withheld by a third-party payer
    file.records.push_back(rt.Take());
    if (optionalRecords > 0) file.records.push_back(ru.Take());

    // Code RF.
    Record rf("RF");
    rf.Number(8, 16, wageRecords);
    file.records.push_back(rf.Take());
    return file;
}

Efw2File BuildEfw2(TFrmDataModule& dm, const Efw2Submitter& submitter) {
    // The walk reads the records into the working employee and saves none of them.
    const auto walk = [&dm](const EmployeeVisit& visit) {
        ForEachEmployee(dm, [&visit](EmployeeRec& e) {
            visit(e);
            return false;
        });
    };
    const std::size_t count = dm.RSEmployee.Active() ? dm.RSEmployee.RecordCount() : 0;
    return BuildEfw2(count, walk, dm.Company, submitter, dm.Preparer);
}

std::string Efw2Text(const std::vector<std::string>& records) {
    std::string text;
    text.reserve(records.size() * (kEfw2RecordLength + 2));
    for (const std::string& record : records) text += record + "\r\n";
    return text;
}

}  // namespace ww
