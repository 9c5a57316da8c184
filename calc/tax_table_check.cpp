#include "calc/tax_table_check.h"

#include "common/validators.h"

namespace ww {

const std::string_view kStateTableMessage =
    "You are not required to complete the tax tables.  However,  if  you  are  going  to~"
    "complete the tax tables, then there are some requirements that must be adhered~"
    "to and they are as follows:~~"
    "A. This ONLY applies to the FIRST ROW. If you make an entry in the \"But Not~"
    "Over\" field,  then an entry is required in the \"Tax Rate\" field.  Likewise,  if  you~"
    "make an entry in the \"Tax Rate\" field,  then an  entry  will  be  required  in  the~"
    "\"But Not Over\" field.~~"
    "B. This ONLY applies to the SECOND ROW and BEYOND.  If  you  make an~"
    "entry the \"Wages Over\", \"But Not Over\", \"Tax Amount\" or \"Tax Rate\" fields,~"
    "then an entry will be required in all four fields.~~"
    "C. If you make an entry in the Tax Rate imposed on the State  Unemployment~"
    "or  Disability Wages fields,  then  you  must  also  make  an  entry in Maximum~"
    "Wages subject to the State Unemployment or Disability Tax fields.";

const std::string_view kCityTableMessage =
    "You are not required to complete the tax tables. However,  if  you  are  going  to~"
    "complete the tax tables, then there are some requirements that must be adhered~"
    "to and they are as follows:~~"
    "A. This ONLY applies to the FIRST ROW. If you make an entry in the \"But Not~"
    "Over\" field, then an entry is required in the \"Tax Rate\"  field.  Likewise,  if  you~"
    "make an entry in the \"Tax Rate\" field,  then  an  entry  will  be  required  in  the~"
    "\"But Not Over\" field.~~"
    "B. This ONLY applies to the SECOND ROW and BEYOND.  If  you  make an~"
    "entry the \"Wages Over\", \"But Not Over\", \"Tax Amount\" or \"Tax Rate\" fields,~"
    "then an entry will be required in all four fields.~~"
    "C. The city name field is required.";

namespace {

bool Filled(double v) {
    return v != 0;
}

template <int N>
bool TableFilledRight(const OneBased<double, N>& over, const OneBased<double, N>& notOver,
                      const OneBased<double, N>& amount, const OneBased<double, N>& rate) {
    for (int k = 1; k <= N; ++k) {
        const bool others = Filled(over(k)) && Filled(notOver(k)) && Filled(rate(k));
        if (amount(k) > 0 && !others) return false;
        if (k == 1) {
            if (Filled(notOver(k)) != Filled(rate(k))) return false;
        } else if ((Filled(over(k)) || Filled(notOver(k)) || Filled(rate(k))) &&
                   !(others && Filled(amount(k)))) {
            return false;
        }
    }
    return true;
}

template <int N>
void CalculateAmounts(const OneBased<double, N>& over, const OneBased<double, N>& notOver,
                      OneBased<double, N>& amount, const OneBased<double, N>& rate) {
    for (int k = 2; k <= N; ++k) {
        if (notOver(k - 1) == kOpenEndedWages) continue;
        amount(k) = (notOver(k - 1) - over(k - 1)) * rate(k - 1) / 100 + amount(k - 1);
    }
}

}  // namespace

bool StateTableCheck(const StateRec& s) {
    return TableFilledRight(s.S_Over, s.S_ButNotOver, s.S_TaxAmount, s.S_TaxRate) &&
           TableFilledRight(s.M_Over, s.M_ButNotOver, s.M_TaxAmount, s.M_TaxRate) &&
           !(s.UnempTaxRate > 0 && s.UnempMaxWage == 0) &&
           !(s.DisbTaxRate > 0 && s.DisbMaxWage == 0);
}

bool CityTableCheck(const CityRec& c) {
    return TableFilledRight(c.S_Over, c.S_ButNotOver, c.S_TaxAmount, c.S_TaxRate) &&
           TableFilledRight(c.M_Over, c.M_ButNotOver, c.M_TaxAmount, c.M_TaxRate) &&
           !IsBlank(c.CityName.Bytes());
}

void CalculateTaxAmounts(StateRec& s) {
    CalculateAmounts(s.S_Over, s.S_ButNotOver, s.S_TaxAmount, s.S_TaxRate);
    CalculateAmounts(s.M_Over, s.M_ButNotOver, s.M_TaxAmount, s.M_TaxRate);
}

void CalculateTaxAmounts(CityRec& c) {
    CalculateAmounts(c.S_Over, c.S_ButNotOver, c.S_TaxAmount, c.S_TaxRate);
    CalculateAmounts(c.M_Over, c.M_ButNotOver, c.M_TaxAmount, c.M_TaxRate);
}

}  // namespace ww
