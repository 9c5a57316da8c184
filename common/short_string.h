#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/win1252.h"

namespace ww {

// A stored text of at most N characters in N+1 bytes: a length byte, then N Windows-1252
// characters. The stored length byte is never trusted: one above N reads as N.
template <std::size_t N>
struct ShortString {
    static_assert(N >= 1 && N <= 255);
    std::uint8_t len = 0;
    char chars[N] = {};

    static constexpr std::size_t Capacity() { return N; }
    std::size_t Length() const { return std::min<std::size_t>(len, N); }

    // The raw Windows-1252 bytes.
    std::string_view Bytes() const { return {chars, Length()}; }
    void SetBytes(std::string_view bytes) {
        const std::size_t n = std::min(bytes.size(), N);
        std::memcpy(chars, bytes.data(), n);
        std::memset(chars + n, 0, N - n);
        len = static_cast<std::uint8_t>(n);
    }

    // UTF-8 at the edges; cut to N characters after conversion.
    std::string Str() const { return Win1252ToUtf8(Bytes()); }
    void Set(std::string_view utf8) { SetBytes(Utf8ToWin1252(utf8)); }
    ShortString& operator=(std::string_view utf8) {
        Set(utf8);
        return *this;
    }

    bool Empty() const { return Length() == 0; }
};

}  // namespace ww
