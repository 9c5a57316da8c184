#include "store/company_rec.h"

#include <stdexcept>
#include <string>

namespace ww {
namespace {

constexpr ShortString<20> CompanyRec::*kUserItemNames[15] = {
    &CompanyRec::UserEarnings1, &CompanyRec::UserEarnings2, &CompanyRec::UserEarnings3,
    &CompanyRec::UserEarnings4, &CompanyRec::UserEarnings5, &CompanyRec::UserDeduct1,
    &CompanyRec::UserDeduct2,   &CompanyRec::UserDeduct3,   &CompanyRec::UserDeduct4,
    &CompanyRec::UserDeduct5,   &CompanyRec::UserLib1,      &CompanyRec::UserLib2,
    &CompanyRec::UserLib3,      &CompanyRec::UserLib4,      &CompanyRec::UserLib5};

ShortString<20> CompanyRec::*UserItemMember(int item) {
    if (item < 1 || item > 15)
        throw std::out_of_range("no user-defined item " + std::to_string(item));
    return kUserItemNames[item - 1];
}

}  // namespace

ShortString<20>& CompanyRec::UserItemName(int item) {
    return this->*UserItemMember(item);
}

const ShortString<20>& CompanyRec::UserItemName(int item) const {
    return this->*UserItemMember(item);
}

void NewCompanyDefaults(CompanyRec& company) {
    company = CompanyRec{};
    company.CurrentState = 1;
    company.PeriodReady = true;
}

}  // namespace ww
