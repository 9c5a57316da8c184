#include "forms/federal/form_w2/form_w2.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/validators.h"
#include "forms/form_entry.h"
#include "forms/federal/form_w2/box12_codes.h"
#include "store/data_module.h"
#include "store/states.h"

namespace ww {
namespace {

struct Box12Line {
    ShortString<2>* code;
    double* amount;
};

std::array<Box12Line, 4> Box12Lines(EmployeeRec& e) {
    return {{{&e.FW2Box12Code1, &e.FW2Box12Amt1},
             {&e.FW2Box12Code2, &e.FW2Box12Amt2},
             {&e.FW2Box12Code3, &e.FW2Box12Amt3},
             {&e.FW2Box12Code4, &e.FW2Box12Amt4}}};
}

struct Box14Line {
    const ShortString<10>& description;
    double amount;
};

std::array<Box14Line, 3> Box14Lines(const EmployeeRec& e) {
    return {{{e.FW2Box14Desc1, e.FW2Box14Amt1},
             {e.FW2Box14Desc2, e.FW2Box14Amt2},
             {e.FW2Box14Desc3, e.FW2Box14Amt3}}};
}

// An entered box of the employee by its stored name.
using EnteredBox = std::variant<ShortString<2>*, ShortString<6>*, ShortString<10>*,
                                ShortString<11>*, double*, StoredBool*>;

std::optional<EnteredBox> EnteredBoxOf(EmployeeRec& e, std::string_view name) {
    if (name == "FW2CtrlNum") return &e.FW2CtrlNum;
    if (name == "FW2Box15State") return &e.FW2Box15State;
    if (name == "FW2StateID2") return &e.FW2StateID2;
    if (name == "FW2Box16Amt") return &e.FW2Box16Amt;
    if (name == "FW2Box17Amt") return &e.FW2Box17Amt;
    if (name == "FW2Box18Amt") return &e.FW2Box18Amt;
    if (name == "FW2Box19Amt") return &e.FW2Box19Amt;
    if (name == "FW2Box20Text") return &e.FW2Box20Text;
    const auto box12 = Box12Lines(e);
    if (const int n = NumberAfter(name, "FW2Box12Code"); n >= 1 && n <= 4) return box12[n - 1].code;
    if (const int n = NumberAfter(name, "FW2Box12Amt"); n >= 1 && n <= 4) return box12[n - 1].amount;
    StoredBool* const box13[] = {&e.FW2Box13Chk1, &e.FW2Box13Chk2, &e.FW2Box13Chk3};
    if (const int n = NumberAfter(name, "FW2Box13Chk"); n >= 1 && n <= 3) return box13[n - 1];
    ShortString<10>* const descriptions[] = {&e.FW2Box14Desc1, &e.FW2Box14Desc2, &e.FW2Box14Desc3};
    double* const box14[] = {&e.FW2Box14Amt1, &e.FW2Box14Amt2, &e.FW2Box14Amt3};
    if (const int n = NumberAfter(name, "FW2Box14Desc"); n >= 1 && n <= 3)
        return descriptions[n - 1];
    if (const int n = NumberAfter(name, "FW2Box14Amt"); n >= 1 && n <= 3) return box14[n - 1];
    return std::nullopt;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

W2Amounts W2AmountsOf(const EmployeeRec& e) {
    W2Amounts a;
    a.box1 = RoundCents(e.FedEarnings.Ytd);
    a.box2 = RoundCents(e.FederalTax.Ytd);
    // Social security wages hold the tips, which box 7 reports apart.
    a.box3 = std::max(0.0, RoundCents(e.FICAEarnings.Ytd - e.Tips.Ytd));
    a.box4 = RoundCents(e.FICATax.Ytd + e.TPSPFICATax.Ytd);
    a.box5 = RoundCents(e.MedEarnings.Ytd);
    a.box6 = RoundCents(e.MedicareTax.Ytd + e.TPSPMedicareTax.Ytd);
    a.box7 = RoundCents(e.Tips.Ytd);
    a.box8 = RoundCents(e.AllocatedTip.Ytd);
    a.box10 = RoundCents(e.DepCareBen.Ytd);
    a.box11 = RoundCents(e.NonQualPlan.Ytd);
    a.box16 = RoundCents(e.StateEarning.Ytd);
    a.box17 = RoundCents(e.StateTax.Ytd);
    a.box18 = RoundCents(e.CityEarnings.Ytd);
    a.box19 = RoundCents(e.CityTax.Ytd);
    return a;
}

std::string W2StateCode(const EmployeeRec& e) {
    if (e.StateIndex >= 1 && e.StateIndex <= kStateCount)
        return std::string(kStateCodes[e.StateIndex - 1]);
    return e.StateName.Str();
}

std::optional<W2Failure> CheckW2(const EmployeeRec& employee) {
    EmployeeRec e = employee;
    NormalizeW2Entries(e);
    const auto lines = Box12Lines(e);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string letter(1, static_cast<char>('a' + i));
        const std::string n = std::to_string(i + 1);
        const std::string code = Trimmed(lines[i].code->Str());
        const double amount = RoundCents(*lines[i].amount);
        if (!code.empty() && !IsBox12Code(code))
            return W2Failure{"FW2Box12Code" + n, "Box 12" + letter + " code is invalid."};
        if (amount < 0)
            return W2Failure{"FW2Box12Amt" + n, "Box 12" + letter + " amount cannot be negative."};
        if (code.empty() && amount > 0)
            return W2Failure{"FW2Box12Code" + n, "Box 12" + letter + " code is missing."};
        if (!code.empty() && amount == 0)
            return W2Failure{"FW2Box12Amt" + n, "Box 12" + letter + " amount is missing."};
    }
    const auto box14 = Box14Lines(e);
    for (std::size_t i = 0; i < box14.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const bool described = !IsBlank(box14[i].description.Str());
        const double amount = RoundCents(box14[i].amount);
        if (amount < 0)
            return W2Failure{"FW2Box14Amt" + n, "Box 14 amount " + n + " cannot be negative."};
        if (!described && amount > 0)
            return W2Failure{"FW2Box14Desc" + n, "Box 14 description " + n + " is missing."};
        if (described && amount == 0)
            return W2Failure{"FW2Box14Amt" + n, "Box 14 amount " + n + " is missing."};
    }
    return std::nullopt;
}

void NormalizeW2Entries(EmployeeRec& e) {
    for (const Box12Line& line : Box12Lines(e)) *line.code = UpperCase(Trimmed(line.code->Str()));
    e.FW2Box15State = UpperCase(e.FW2Box15State.Str());
    e.FW2CtrlNum = UpperCase(e.FW2CtrlNum.Str());
}

void ProposeDeferrals(EmployeeRec& e) {
    auto lines = Box12Lines(e);
    const bool empty = std::all_of(lines.begin(), lines.end(), [](const Box12Line& l) {
        return IsBlank(l.code->Str()) && RoundCents(*l.amount) == 0;
    });
    if (!empty) return;
    const std::pair<const char*, double> deferrals[] = {
        {"D", e.Plan401k.Ytd}, {"E", e.Plan403b.Ytd}, {"F", e.Plan408k6.Ytd},
        {"G", e.Plan457b.Ytd}, {"S", e.IRASimple.Ytd}};
    std::size_t next = 0;
    for (const auto& [code, amount] : deferrals) {
        if (RoundCents(amount) <= 0 || next == lines.size()) continue;
        *lines[next].code = code;
        *lines[next].amount = RoundCents(amount);
        ++next;
    }
}

void AddW2(FormPage& page, const EmployeeRec& employee, const CompanyRec& c, W2CopyType copy,
           bool maskSsn, std::string_view slot) {
    const bool ssa = copy == W2CopyType::SsaLaser;
    const auto name = [slot](std::string_view box) { return std::string(box) + std::string(slot); };
    // Copy A takes plain amounts: no dollar sign, no thousands separators.
    const auto amountText = [ssa](double value) {
        return ssa ? FormatFloat("0.00", RoundCents(value)) : FormatFloat(",0.00", RoundCents(value));
    };
    const auto amount = [&](std::string_view box, double value) {
        if (RoundCents(value) != 0) page.Set(name(box), amountText(value));
    };
    EmployeeRec e = employee;
    NormalizeW2Entries(e);

    const bool mask = !ssa && maskSsn &&
                      (copy == W2CopyType::Employee || copy == W2CopyType::Employer);
    page.Set(name("Boxa"), mask ? MaskedSSN(e.SocSecNum.Str()) : e.SocSecNum.Str());
    page.Set(name("Boxb"), c.FederalID.Str());
    const std::string street = VoucherStreet(c);
    const std::string cityLine = UpperCase(c.CityStateZip.Str());
    if (!IsBlank(c.TradeName.Str())) {
        page.Set(name("Boxc1"), c.Name.Str());
        page.Set(name("Boxc2"), c.TradeName.Str());
        page.Set(name("Boxc3"), street);
        page.Set(name("Boxc4"), cityLine);
    } else {
        page.Set(name("Boxc1"), c.Name.Str());
        page.Set(name("Boxc2"), street);
        page.Set(name("Boxc3"), cityLine);
    }
    page.Set(name("Boxd"), e.FW2CtrlNum.Str());
    page.Set(name("Boxe1"), e.FirstName.Str());
    page.Set(name("Boxe2"), e.LastName.Str());
    page.Set(name("Boxe3"), e.Suffix.Str());
    page.Set(name("Boxf1"), e.Address.Str());
    page.Set(name("Boxf2"), e.CityStateZip.Str());

    // Box 9 stays empty: no verification code is used for 2020.
    const W2Amounts a = W2AmountsOf(e);
    page.Set(name("Box1"), amountText(a.box1));
    amount("Box2", a.box2);
    amount("Box3", a.box3);
    amount("Box4", a.box4);
    amount("Box5", a.box5);
    amount("Box6", a.box6);
    amount("Box7", a.box7);
    amount("Box8", a.box8);
    amount("Box10", a.box10);
    amount("Box11", a.box11);

    const auto lines = Box12Lines(e);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (RoundCents(*lines[i].amount) == 0) continue;
        const std::string box = std::string("Box12") + static_cast<char>('a' + i);
        page.Set(name(box + "1"), lines[i].code->Str());
        amount(box + "2", *lines[i].amount);
    }
    page.Mark(name("Box13a"), e.FW2Box13Chk1);
    page.Mark(name("Box13b"), e.FW2Box13Chk2);
    page.Mark(name("Box13c"), e.FW2Box13Chk3);
    const auto box14 = Box14Lines(e);
    for (std::size_t i = 0; i < box14.size(); ++i) {
        if (RoundCents(box14[i].amount) == 0) continue;
        const std::string box = std::string("Box14") + static_cast<char>('a' + i);
        page.Set(name(box + "1"), box14[i].description.Str());
        amount(box + "2", box14[i].amount);
    }

    page.Set(name("Box15a1"), W2StateCode(e));
    if (e.StateIndex >= 1 && e.StateIndex <= kStateCount)
        page.Set(name("Box15a2"), c.StateID(e.StateIndex).Str());
    page.Set(name("Box15b1"), e.FW2Box15State.Str());
    page.Set(name("Box15b2"), e.FW2StateID2.Str());
    amount("Box16a", a.box16);
    amount("Box17a", a.box17);
    amount("Box18a", a.box18);
    amount("Box19a", a.box19);
    amount("Box16b", e.FW2Box16Amt);
    amount("Box17b", e.FW2Box17Amt);
    amount("Box18b", e.FW2Box18Amt);
    amount("Box19b", e.FW2Box19Amt);
    // The first city record is "NONE", no locality.
    if (e.CityIndex != 1) page.Set(name("Box20a"), e.CityName.Str());
    page.Set(name("Box20b"), UpperCase(e.FW2Box20Text.Str()));
}

std::vector<FormPage> W2Pages(const std::vector<EmployeeRec>& employees, const CompanyRec& c,
                              W2CopyType copy, bool maskSsn) {
    return W2Pages(
        employees.size(), [&](std::size_t i) -> const EmployeeRec& { return employees[i]; }, c,
        copy, maskSsn);
}

std::vector<FormPage> W2Pages(std::size_t count,
                              const std::function<const EmployeeRec&(std::size_t)>& employee,
                              const CompanyRec& c, W2CopyType copy, bool maskSsn) {
    std::vector<FormPage> pages;
    if (copy == W2CopyType::Employee) {
        for (std::size_t i = 0; i < count; ++i) {
            FormPage& page = pages.emplace_back();
            page.templateName = "FormW2";
            AddW2(page, employee(i), c, copy, maskSsn);
        }
        return pages;
    }
    const bool ssa = copy == W2CopyType::SsaLaser;
    const std::size_t perPage = ssa ? 2 : 4;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t slot = i % perPage + 1;
        if (slot == 1) {
            FormPage& page = pages.emplace_back();
            page.templateName = ssa ? "FormW2_SSA" : "FormW2_CopyD1";
            if (copy == W2CopyType::Employer) page.Set("FormType", "Copy D For Employer");
            if (copy == W2CopyType::StateFiling)
                page.Set("FormType", "Copy 1 For State, City, or Local Tax Department");
        }
        AddW2(pages.back(), employee(i), c, copy, maskSsn, std::to_string(slot));
    }
    if (ssa && count % 2 == 1) pages.back().Set("Void2", "X");
    return pages;
}

ReportEngineSettings W2EngineSettings(W2CopyType copy) {
    ReportEngineSettings s = EngineSettingsFor(copy == W2CopyType::SsaLaser
                                                   ? ReportOutput::FormW2SSA
                                                   : ReportOutput::FormW2Employee);
    if (copy == W2CopyType::Employer) s.SetTitles("Employer Form W-2 Preview");
    if (copy == W2CopyType::StateFiling) s.SetTitles("State Form W-2 Preview");
    return s;
}

FormW2::FormW2(TFrmDataModule& dm) : dm_(dm) {
    count_ = dm_.RSEmployee.Active() ? dm_.RSEmployee.RecordCount() : 0;
    examined_.assign(count_ + 1, false);
    if (count_ > 0) Show(1);
}

EmployeeRec& FormW2::Employee() { return dm_.Employee; }

W2Amounts FormW2::Amounts() const { return W2AmountsOf(dm_.Employee); }

void FormW2::Show(int n) {
    dm_.RSEmployee.SetCurrentRecord(n);
    dm_.RSEmployee.GetRec();
    current_ = n;
    examined_[n] = true;
    ProposeDeferrals(dm_.Employee);
}

void FormW2::Store() {
    if (current_ == 0) return;
    NormalizeW2Entries(dm_.Employee);
    dm_.RSEmployee.PostRec();
}

std::optional<W2Failure> FormW2::MoveTo(int n) {
    if (n < 1 || n > count_) return std::nullopt;
    if (auto failure = CheckW2(dm_.Employee)) return failure;
    Store();
    Show(n);
    return std::nullopt;
}

std::optional<W2Failure> FormW2::Navigate(TButtonAction action, const EmployeeChooser& choose) {
    switch (action) {
        case baFirst:
            return MoveTo(1);
        case baNext:
            return MoveTo(current_ + 1);
        case baPrior:
            return MoveTo(current_ - 1);
        case baLast:
            return MoveTo(count_);
        case baList:
            if (current_ == 0) return std::nullopt;
            if (auto failure = CheckW2(dm_.Employee)) return failure;
            // The list reads the chosen record into the working copy: the shown one is stored
            // first.
            Store();
            Show(ShowEmployeeList(dm_, choose) ? dm_.RSEmployee.CurrentRecord() : current_);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

bool FormW2::AllExamined() const {
    return count_ > 0 && std::all_of(examined_.begin() + 1, examined_.end(), [](bool b) { return b; });
}

std::optional<W2Failure> FormW2::PrintOne(std::vector<FormPage>& pages, bool maskSsn) {
    if (auto failure = CheckW2(dm_.Employee)) return failure;
    Store();
    pages = W2Pages({dm_.Employee}, dm_.Company, W2CopyType::Employee, maskSsn);
    return std::nullopt;
}

std::optional<W2Failure> FormW2::PrintAll(std::vector<FormPage>& pages, W2CopyType copy,
                                          bool maskSsn) {
    if (auto failure = CheckW2(dm_.Employee)) return failure;
    Store();
    // Each record is read into the working copy as its W-2 is filled: a run of thousands of
    // employees keeps their pages, not their records.
    pages = W2Pages(
        static_cast<std::size_t>(count_),
        [this](std::size_t i) -> const EmployeeRec& {
            dm_.RSEmployee.SetCurrentRecord(static_cast<int>(i) + 1);
            dm_.RSEmployee.GetRec();
            ProposeDeferrals(dm_.Employee);
            return dm_.Employee;
        },
        dm_.Company, copy, maskSsn);
    Show(current_);
    return std::nullopt;
}

std::optional<std::string> FormW2::Enter(std::string_view name, std::string_view value) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    const auto field = EnteredBoxOf(dm_.Employee, name);
    if (!field) return quoted + " is not an entered box of Form W-2.";
    if (name == "FW2Box15State" && !value.empty() && StateIndexOf(value) == kStateCount)
        return "\"" + std::string(value) + "\" is not a state code.";
    return std::visit(
        [&](auto* box) -> std::optional<std::string> {
            using Box = std::remove_pointer_t<decltype(box)>;
            if constexpr (std::is_same_v<Box, double>) {
                return EnterFormAmount(value, *box);
            } else if constexpr (std::is_same_v<Box, StoredBool>) {
                if (value != "X" && !value.empty())
                    return quoted + " takes X (checked) or an empty value.";
                *box = value == "X";
                return std::nullopt;
            } else {
                return EnterFormText(name, value, *box);
            }
        },
        *field);
}

std::string FormW2::Entered(std::string_view name) const {
    const auto field = EnteredBoxOf(dm_.Employee, name);
    if (!field) return {};
    return std::visit(
        [](auto* box) -> std::string {
            using Box = std::remove_pointer_t<decltype(box)>;
            if constexpr (std::is_same_v<Box, double>)
                return FormatFloat("0.00", *box);
            else if constexpr (std::is_same_v<Box, StoredBool>)
                return *box ? "X" : "";
            else
                return box->Str();
        },
        *field);
}

void FormW2::Revert() {
    if (current_ != 0) Show(current_);
}

std::optional<W2Failure> FormW2::Close() {
    if (auto failure = CheckW2(dm_.Employee)) return failure;
    Store();
    return std::nullopt;
}

}  // namespace ww
