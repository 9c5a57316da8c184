#include "calc/connecticut.h"

#include <span>

namespace ww {
namespace {

struct FactorStep {
    std::int64_t upTo;  // highest yearly wage of the step
    double factor;
};

constexpr FactorStep kSingleFactors[] = {
    {12000, 0.00}, {15000, 0.25}, {15500, 0.30}, {16000, 0.35}, {16500, 0.40}, {17000, 0.45},
    {17500, 0.50}, {18000, 0.55}, {18500, 0.60}, {20000, 0.65}, {20500, 0.70}, {21000, 0.75},
    {21500, 0.80}, {25000, 0.85}, {25500, 0.86}, {26000, 0.87}, {26500, 0.88}, {27000, 0.89},
    {48000, 0.90}, {48500, 0.91}, {49000, 0.92}, {49500, 0.93}, {50000, 0.94}, {50500, 0.95},
    {51000, 0.96}, {51500, 0.97}, {52000, 0.98}, {52500, 0.99}};

constexpr FactorStep kMarriedFactors[] = {
    {19000, 0.00}, {24000, 0.25}, {24500, 0.30}, {25000, 0.35}, {25500, 0.40}, {26000, 0.45},
    {26500, 0.50}, {27000, 0.55}, {27500, 0.60}, {34000, 0.65}, {34500, 0.70}, {35000, 0.75},
    {35500, 0.80}, {44000, 0.85}, {44500, 0.86}, {45000, 0.87}, {45500, 0.88}, {46000, 0.89},
    {74000, 0.90}, {74500, 0.91}, {75000, 0.92}, {75500, 0.93}, {76000, 0.94}, {76500, 0.95},
    {77000, 0.96}, {77500, 0.97}, {78000, 0.98}, {78500, 0.99}};

}  // namespace

double ConnecticutExemption(std::int64_t wage, bool married) {
    // The full exemption up to `fullUpTo`, then 1,000 less for each started 1,000 above it.
    const std::int64_t full = married ? 19000 : 12000;
    const std::int64_t fullUpTo = married ? 38000 : 24000;
    if (wage < 0) return 0;
    if (wage <= fullUpTo) return static_cast<double>(full);
    const std::int64_t startedThousands = (wage - fullUpTo + 999) / 1000;
    return startedThousands < full / 1000 ? static_cast<double>(full - 1000 * startedThousands) : 0;
}

double ConnecticutCreditFactor(std::int64_t wage, bool married) {
    if (wage < 0) return 1.00;
    const std::span<const FactorStep> steps =
        married ? std::span<const FactorStep>(kMarriedFactors) : kSingleFactors;
    for (const FactorStep& step : steps)
        if (wage <= step.upTo) return step.factor;
    return 1.00;
}

}  // namespace ww
