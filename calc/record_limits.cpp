#include "calc/record_limits.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/dollar_field.h"
#include "common/number_text.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {
namespace {

// A money field of a screen: the digits before the point, and whether a minus may be typed.
struct AmountField {
    std::string_view name;
    int dollarDigits;
    bool minus;
};

// The employee screen's amount fields (its processing and salary sections).
constexpr AmountField kEmployeeAmounts[] = {
    {"CurrSalary", 9, false},  {"InitSalary", 9, false},   {"PrevSalary", 9, false},
    {"AmtOfRaise", 9, false},  {"EstRaise", 9, false},     {"ActualRaise", 9, false},
    {"RegularRate", 4, false}, {"OverTimeRate", 4, false}, {"OtherRate", 4, false},
    {"StdRegTime", 4, false},  {"StdOverTime", 4, false},  {"VactAccrued", 4, false},
    {"SickAccrued", 4, false}, {"FedAddTax", 5, false},    {"StAddTax", 4, false},
    {"CityAddTax", 4, false},  {"StStdDeduct", 5, true},   {"CityStdDeduct", 5, true},
};

// The company screen's per-jurisdiction rates and wage bases.
constexpr AmountField kCompanyAmounts[] = {
    {"UnempTaxRate", 2, false},
    {"DisbTaxRate", 2, false},
    {"UnempMaxWage", 9, false},
    {"DisbMaxWage", 9, false},
};

std::size_t AmountCount(const FieldInfo& f) {
    const std::size_t each = f.type == FieldType::Totals      ? 4
                             : f.type == FieldType::SchBMonth ? 32
                                                              : 1;
    return each * (f.array ? f.count : 1) * (f.innerCount == 0 ? 1 : f.innerCount);
}

bool IsAmount(const FieldInfo& f) {
    return f.type == FieldType::Double || f.type == FieldType::Totals ||
           f.type == FieldType::SchBMonth;
}

FieldCheck Refuse(const FieldInfo& f, double value, const std::string& range) {
    return FieldError{f.name, std::string(f.name) + ": " + ShortestText(value) +
                                  " is not an amount the field holds (" + range + ")"};
}

// Each amount of `f` within [low, high].
FieldCheck FieldWithin(const std::uint8_t* base, const FieldInfo& f, double low, double high,
                       const std::string& range) {
    const std::size_t n = AmountCount(f);
    for (std::size_t i = 0; i < n; ++i) {
        double value;
        std::memcpy(&value, base + f.offset + i * sizeof(double), sizeof value);
        if (!std::isfinite(value) || value < low || value > high) return Refuse(f, value, range);
    }
    return std::nullopt;
}

FieldCheck ScreenLimits(const void* record, std::span<const FieldInfo> fields,
                        std::span<const AmountField> screen) {
    if (auto error = AmountLimitsCheck(record, fields)) return error;
    const auto* base = static_cast<const std::uint8_t*>(record);
    for (const AmountField& a : screen) {
        for (const FieldInfo& f : fields) {
            if (f.name != a.name) continue;
            // 10 to the digits would need one digit more than the field has.
            const double bound = std::pow(10.0, a.dollarDigits);
            const double high = std::nextafter(bound, 0.0);
            const std::string range = a.minus ? "between -" + ShortestText(bound) + " and " +
                                                    ShortestText(bound) + ", both excluded"
                                              : "0 or more, below " + ShortestText(bound);
            if (auto error = FieldWithin(base, f, a.minus ? -high : 0, high, range)) return error;
        }
    }
    return std::nullopt;
}

}  // namespace

FieldCheck AmountLimitsCheck(const void* record, std::span<const FieldInfo> fields) {
    const auto* base = static_cast<const std::uint8_t*>(record);
    const double most = DollarField::kLargest;
    for (const FieldInfo& f : fields)
        if (IsAmount(f))
            if (auto error = FieldWithin(base, f, -most, most,
                                         "a finite number no larger than " + ShortestText(most)))
                return error;
    return std::nullopt;
}

FieldCheck EmployeeLimitsCheck(const EmployeeRec& employee) {
    return ScreenLimits(&employee, EmployeeFields(), kEmployeeAmounts);
}

FieldCheck CompanyLimitsCheck(const CompanyRec& company) {
    return ScreenLimits(&company, CompanyFields(), kCompanyAmounts);
}

}  // namespace ww
