#include "common/rounding.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace ww {
namespace {

// Significant digits an amount is judged on: enough for every amount a payroll holds to the
// mill, few enough that a product such as 1,270.00 x 1.45 % (18.414999999999998 as a double)
// reads as the exact half cent it stands for.
constexpr int kDigits = 15;

}  // namespace

double RoundToByText(double x, int d) {
    if (!std::isfinite(x)) return 0;
    if (d < 0) d = 0;

    // "-D.DDDDDDDDDDDDDDe+XX": 15 significant digits, independent of the locale.
    char buf[40];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, kDigits - 1);
    const std::string text(buf, written.ptr);
    const bool negative = text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));

    // The digits with a leading '0' so that a carry out of the first digit has room:
    // 0.125 -> "0125000000000000".
    std::string digits = "0" + text.substr(first, 1) + text.substr(first + 2, e - first - 2);
    const int intDigits = exponent + 2;  // digits before the decimal point, the added '0' included
    const int keep = intDigits + d;
    if (keep >= static_cast<int>(digits.size())) return x;  // nothing to cut off
    if (keep < 1) return 0;  // below half a unit of the last kept decimal

    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (digits[i] == '9') digits[i--] = '0';
        ++digits[i];
    }

    // The kept digits as an integer scaled by 10^-d: "-013e-2".
    const std::string rounded = (negative ? "-" : "") + digits + "e-" + std::to_string(d);
    double result = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    return result == 0 ? 0.0 : result;  // no negative zero
}

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t kTenTo14 = 100000000000000ull;

// 10^0 to 10^22: every power the integer path needs.
constexpr auto kPowersOfTen = [] {
    std::array<u128, 23> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

u128 PowerOfTen(int n) {
    return kPowersOfTen.at(static_cast<std::size_t>(n));
}

// The same powers as doubles, all exact; converting the 128-bit integer costs a library call.
constexpr auto kDoublePowersOfTen = [] {
    std::array<double, 23> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// |x| = m * 2^-shift, written out with `decimals` decimals: m * 10^decimals * 2^-shift rounded
// to an integer, an exact half to the even neighbour, as the shortest-form writer rounds.
std::uint64_t ScaledDigits(std::uint64_t m, int shift, int decimals) {
    const u128 scaled = m * PowerOfTen(decimals);
    const u128 whole = scaled >> shift;
    const u128 rest = scaled - (whole << shift);
    const u128 half = u128{1} << (shift - 1);
    return static_cast<std::uint64_t>(whole + (rest > half || (rest == half && (whole & 1))));
}

// The shortcut of RoundTo for v = a * 10^d = scaled * 2^-shift: true with the kept digits of v
// (whole or whole + 1) when the part below the units decides them alone, false when the 15th
// digit of a decides or v reaches 10^14 (where whole + 0.5 no longer has 15 digits). With Int
// of 64 bits, scaled and the shifts must fit it.
template <typename Int>
bool KeptByRest(Int scaled, int shift, std::uint64_t& kept) {
    const Int whole = scaled >> shift;
    const Int rest = scaled - (whole << shift);
    const Int half = Int{1} << (shift - 1);
    if (whole + 1 >= Int{kTenTo14}) return false;
    const bool up = rest >= half;
    if (!up && u128{half - rest} * kTenTo14 <= u128{whole + 1} << shift) return false;
    kept = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
    return true;
}

}  // namespace

// The same rounding in integer arithmetic, for 1e-4 <= |x| < 1e15 and 0 <= d <= 15, where the
// 15 digits of x and the kept digits fit 64 bits: the text path's result bit for bit, which
// the rounding tests check over millions of values.
double RoundTo(double x, int d) {
    if (d < 0) d = 0;
    const double a = std::fabs(x);
    if (!(a >= 1e-4 && a < 1e15) || d > 15) return a == 0 ? 0.0 : RoundToByText(x, d);
    // a = m * 2^-shift exactly, m of 53 bits; 3 <= shift <= 66 as a is below 2^50 and not
    // below 2^-14.
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int shift = 1075 - static_cast<int>(bits >> 52);

    // Most values are decided without the 15 digits. Exactly, v = a * 10^d = whole + rest *
    // 2^-shift, and the result is whole or whole + 1 over 10^d. Cutting a to 15 digits moves v
    // by at most v * 5e-15, onto a multiple of 10^-k for some k >= 1 (v is below 10^14, so the
    // 15 digits reach past the d-th decimal), and whole + 0.5 is such a multiple. So a rest of
    // half or more rounds up however the digits are cut, and a rest more than
    // (whole + 1) * 1e-14 below half rounds down. Only a rest in between, where the 15th digit
    // decides, takes the full path. Amounts to cents or mills (m * 10^d below 2^63, shift below
    // 64) are worked in 64 bits, which is cheaper.
    {
        std::uint64_t kept = 0;
        const bool decided =
            d <= 3 && shift < 64
                ? KeptByRest(m * static_cast<std::uint64_t>(PowerOfTen(d)), shift, kept)
                : KeptByRest(m * PowerOfTen(d), shift, kept);
        if (decided) {
            const double result = static_cast<double>(kept) / kDoublePowersOfTen[d];
            return result == 0 ? 0.0 : std::copysign(result, x);
        }
    }

    // The 15 significant digits N of a, a = N * 10^-decimals; E = 14 - decimals is the
    // decimal exponent, estimated from the binary one (a is at least 2^(52 - shift), and
    // 1233 / 4096 is just below log10(2)) and corrected when N has 14 or 16 digits.
    int exponent = ((52 - shift) * 1233) >> 12;
    std::uint64_t n = 0;
    for (;;) {
        n = ScaledDigits(m, shift, kDigits - 1 - exponent);
        if (n < kTenTo14) {
            --exponent;
        } else if (n >= 10 * kTenTo14) {
            ++exponent;
        } else {
            break;
        }
    }
    const int decimals = kDigits - 1 - exponent;
    if (decimals <= d) return x;  // nothing to cut off
    const int cut = decimals - d;
    if (cut > kDigits) return 0;  // below half a unit of the last kept decimal
    const auto power = static_cast<std::uint64_t>(PowerOfTen(cut - 1));
    std::uint64_t kept = n / (power * 10);
    if ((n / power) % 10 >= 5) ++kept;
    if (kept >= (std::uint64_t{1} << 53)) return RoundToByText(x, d);
    const double result = static_cast<double>(kept) / kDoublePowersOfTen[d];
    return result == 0 ? 0.0 : std::copysign(result, x);
}

std::int64_t WholeDollars(double x) {
    const double r = RoundTo(x, 0);
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) return 0;
    return static_cast<std::int64_t>(r);
}

}  // namespace ww
