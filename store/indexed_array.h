#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ww {

// A stored array whose elements are numbered First..Last, as the records number them. The
// storage is a plain C array, so the layout is that of `T[Last - First + 1]`. An index outside
// the range throws std::out_of_range rather than touching other fields of the record.
template <typename T, int First, int Last>
struct IndexedArray {
    static_assert(First <= Last);
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr std::size_t kSize = Last - First + 1;

    T items[kSize];

    T& operator()(int i) { return items[Slot(i)]; }
    const T& operator()(int i) const { return items[Slot(i)]; }

    T* begin() { return items; }
    T* end() { return items + kSize; }
    const T* begin() const { return items; }
    const T* end() const { return items + kSize; }

private:
    static std::size_t Slot(int i) {
        if (i < First || i > Last)
            throw std::out_of_range("index " + std::to_string(i) + " outside " +
                                    std::to_string(First) + ".." + std::to_string(Last));
        return static_cast<std::size_t>(i - First);
    }
};

template <typename T, int N>
using OneBased = IndexedArray<T, 1, N>;

}  // namespace ww
