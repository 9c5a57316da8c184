#pragma once

#include <cstdint>

namespace ww {

// A stored Boolean: one byte, written as 0 or 1. Any non-zero byte read from a file counts as
// true, so a damaged byte never becomes an invalid C++ bool.
struct StoredBool {
    std::uint8_t value;

    operator bool() const { return value != 0; }
    StoredBool& operator=(bool b) {
        value = b ? 1 : 0;
        return *this;
    }
};

static_assert(sizeof(StoredBool) == 1 && alignof(StoredBool) == 1);

}  // namespace ww
