#include "store/password_scrambler.h"

#include <cstring>

namespace ww {
namespace {

constexpr char kPlain[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// 26 ASCII punctuation marks, then 36 symbols of the upper half of Windows-1252.
constexpr char kScrambled[] =
    "!#$%&()*+,-./:;<=>?@[]^_{}"
    "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAB\xAC\xAE\xAF\xB0\xB1\xB4\xB6\xB7\xB8\xBB\xBC\xBD"
    "\xBE\xBF\xD7\xF7\x80\x84\x85\x86\x87\x89\x8B\x95\x96\x97";

static_assert(sizeof(kPlain) == 63 && sizeof(kScrambled) == 63);

std::string Translate(std::string_view text, const char* from, const char* to) {
    std::string out;
    for (char c : text) {
        if (c == '\0') continue;
        if (const char* p = std::strchr(from, c)) out += to[p - from];
    }
    return out;
}

}  // namespace

std::string EncodePassword(std::string_view plain) { return Translate(plain, kPlain, kScrambled); }

std::string DecodePassword(std::string_view scrambled) {
    return Translate(scrambled, kScrambled, kPlain);
}

}  // namespace ww
