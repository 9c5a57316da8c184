#include "calc/company_screen.h"

#include <algorithm>

#include "calc/browse_caption.h"
#include "common/message.h"
#include "common/validators.h"
#include "store/data_module.h"
#include "store/states.h"

namespace ww {

namespace {

constexpr int kNJ = 33;

bool StateAmountsEntered(const CompanyRec& c) {
    const int s = c.CurrentState;
    return c.UnempTaxRate(s) > 0 || c.DisbTaxRate(s) > 0 || c.UnempMaxWage(s) > 0 ||
           c.DisbMaxWage(s) > 0;
}

FieldCheck Fail(std::string field, std::string message) {
    return FieldError{std::move(field), std::move(message)};
}

}  // namespace

bool CompanyScreen::BrowseOnly() const {
    return dm_.RSCompany.BrowseOnly();
}

std::string CompanyScreen::Caption() const {
    return BrowseCaption("Company Data", BrowseOnly());
}

void CompanyScreen::Open() {
    int& s = dm_.Company.CurrentState;
    if (s < 1 || s > kStateCount) s = 1;
}

std::string CompanyScreen::StatePaymentAddress(std::string_view address) const {
    if (IsBlank(address) && dm_.Company.CurrentState == kNJ) return std::string(kNJFilingSite);
    return std::string(address);
}

std::string CompanyScreen::OpeningFocus() const {
    if (dm_.Company.UnempMaxWage(dm_.Company.CurrentState) == 0) return "UnempMaxWage";
    if (!dm_.CompanyRecordComplete()) return "TradeName";
    return {};
}

bool CompanyScreen::NJCommandVisible() const {
    return dm_.Company.CurrentState == kNJ;
}

std::string CompanyScreen::CurrentStateCode() const {
    return std::string(kStateCodes[dm_.Company.CurrentState - 1]);
}

bool CompanyScreen::ButtonEnabled(TNavigationButtons button) const {
    const int s = dm_.Company.CurrentState;
    switch (button) {
        case nbFirst:
        case nbPrior:
            return s > 1;
        case nbNext:
        case nbLast:
            return s < kStateCount;
        case nbList:
            return true;
        default:
            return false;
    }
}

FieldCheck CompanyScreen::StateCheck() const {
    const CompanyRec& c = dm_.Company;
    if (StateAmountsEntered(c) && IsBlank(c.StateID(c.CurrentState).Bytes()))
        return Fail("StateID", "The state I.D. number is missing");
    return {};
}

bool CompanyScreen::FollowCompanyState(std::string_view code) {
    CompanyRec& c = dm_.Company;
    const int chosen = StateIndexOf(code) + 1;
    if (chosen > kStateCount || chosen == c.CurrentState) return false;
    if (StateAmountsEntered(c) || !IsBlank(c.StateID(c.CurrentState).Bytes()) ||
        !IsBlank(c.StateID2(c.CurrentState).Bytes()))
        return false;
    c.CurrentState = chosen;
    return true;
}

FieldCheck CompanyScreen::Move(TNavigationButtons button, const std::function<int()>& chooseState) {
    if (!ButtonEnabled(button)) return {};
    if (!BrowseOnly())
        if (auto error = StateCheck()) return error;
    int& s = dm_.Company.CurrentState;
    switch (button) {
        case nbFirst:
            s = 1;
            break;
        case nbNext:
            s = std::min(s + 1, kStateCount);
            break;
        case nbPrior:
            s = std::max(s - 1, 1);
            break;
        case nbLast:
            s = kStateCount;
            break;
        case nbList:
            if (const int chosen = chooseState(); chosen >= 0 && chosen < kStateCount)
                s = chosen + 1;
            break;
        default:
            break;
    }
    return {};
}

FieldCheck CompanyScreen::Check() const {
    const CompanyRec& c = dm_.Company;
    const bool foreign = c.ForeignAdr;
    if (IsBlank(c.Name.Bytes())) return Fail("Name", "Company name is missing");
    if (IsBlank(c.Address.Bytes())) return Fail("Address", "Address is missing");
    if (IsBlank(c.City.Bytes())) return Fail("City", "City name is missing");
    if (IsBlank(c.State.Bytes()) && !foreign) return Fail("State", "State name is missing");
    if (!IsValidZip(c.ZipCode.Bytes()) && !foreign) return Fail("ZipCode", "Zip code is invalid");
    if (!IsValidPhone(c.PhoneNumber.Bytes()))
        return Fail("PhoneNumber", "Telephone number is invalid");
    if (!IsValidEIN(c.FederalID.Bytes()))
        return Fail("FederalID", "Federal I.D. number is invalid");
    const std::string_view email = c.EmailAddress.Bytes();
    if (!IsBlank(email) &&
        (email.find('@') == std::string_view::npos || email.find('.') == std::string_view::npos))
        return Fail("EmailAddress", "E-mail address is invalid");
    if (IsBlank(c.FourCharID.Bytes()))
        return Fail("FourCharID", "Four character I.D. is missing~Press F1 for help on this field");
    if (foreign) {
        if (IsBlank(c.ForeignCountry.Bytes()))
            return Fail("ForeignCountry", "Foreign country name is missing");
        if (IsBlank(c.ForeignProvCo.Bytes()))
            return Fail("ForeignProvCo", "Foreign county/province name is missing");
        if (IsBlank(c.ForeignZipCode.Bytes()))
            return Fail("ForeignZipCode", "Foreign postal code is missing");
    }
    if (c.DirDeposit && IsBlank(c.AccountID.Bytes()))
        return Fail("AccountID", "Company Account I.D. is missing");
    if (c.Designee) {
        if (IsBlank(c.DesigneeName.Bytes()))
            return Fail("DesigneeName", "Designee name is missing");
        if (!IsValidPhone(c.DesigneePhone.Bytes()))
            return Fail("DesigneePhone", "Designee phone number is invalid");
        if (c.DesigneePIN.Length() < 5) return Fail("DesigneePIN", "Designee PIN is invalid");
    }
    if (!IsBlank(c.SignerName.Bytes()) && IsBlank(c.SignerTitle.Bytes()))
        return Fail("SignerTitle", "Signer title is missing");
    if (c.SignForm && IsBlank(c.SignerName.Bytes()))
        return Fail("SignerName", "Signer name is missing.");
    if (StateAmountsEntered(c) && IsBlank(c.StateID(c.CurrentState).Bytes()))
        return Fail("StateID", "State I.D. number is missing");
    return {};
}

FieldCheck CompanyScreen::Close() {
    if (BrowseOnly()) return {};
    if (auto error = Check()) return error;
    CompanyRec& c = dm_.Company;
    c.CityStateZip = CompanySecondLine(c);
    dm_.CompanyCityLine =
        c.ForeignAdr ? c.City.Str() + " " + c.CityStateZip.Str() : c.CityStateZip.Str();
    dm_.RSCompany.PostRec();
    RecomputeAllEmployees(dm_);
    return {};
}

std::string CompanySecondLine(const CompanyRec& c) {
    if (c.ForeignAdr)
        return c.ForeignCountry.Str() + " " + c.ForeignProvCo.Str() + " " + c.ForeignZipCode.Str();
    return c.City.Str() + " " + c.State.Str() + " " + c.ZipCode.Str();
}

void RecomputeAllEmployees(TFrmDataModule& dm) {
    TRecordSet& set = dm.RSEmployee;
    if (!set.Active()) return;
    BusyScope busy;
    const int count = set.RecordCount();
    set.PostRec();
    set.RootRec();
    for (int i = 0; i < count; ++i) {
        set.NextRec();
        RecomputeTotals(dm.Employee, PeriodColumn::Cur, dm.Company.IncludeTips);
        set.PostRec();
        busy.Progress(i + 1, count);
    }
    set.PopRec();
}

}  // namespace ww
