#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ww::test {

using Bytes = std::vector<std::uint8_t>;

// The stored image of a record.
template <typename Rec>
Bytes ImageOf(const Rec& rec) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&rec);
    return Bytes(p, p + sizeof rec);
}

// Sets every byte of a record, padding included, as a file could hold it.
template <typename Rec>
void FillBytes(Rec& rec, std::uint8_t byte) {
    std::memset(reinterpret_cast<unsigned char*>(&rec), byte, sizeof rec);
}

template <typename T>
Bytes LittleEndian(T value) {
    Bytes out(sizeof value);
    std::memcpy(out.data(), &value, sizeof value);
    return out;
}

// A stored text as written into a cleared field: the length byte, the characters, zeros.
inline Bytes TextImage(std::string_view text, std::size_t capacity) {
    Bytes out(capacity + 1, 0);
    out[0] = static_cast<std::uint8_t>(text.size());
    std::memcpy(out.data() + 1, text.data(), text.size());
    return out;
}

// Writes `value` into an image at `offset`.
inline void Put(Bytes& image, std::size_t offset, const Bytes& value) {
    std::memcpy(image.data() + offset, value.data(), value.size());
}

// Describes the first differing bytes of two images of one size; empty when they agree.
inline std::string Differences(const Bytes& got, const Bytes& want) {
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < got.size() && shown < 4; ++i) {
        if (got[i] == want[i]) continue;
        char line[64];
        std::snprintf(line, sizeof line, "byte %zu is 0x%02x, expected 0x%02x; ", i, got[i],
                      want[i]);
        out += line;
        ++shown;
    }
    return out;
}

}  // namespace ww::test
