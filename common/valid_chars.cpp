#include "common/valid_chars.h"

namespace ww {
namespace {

bool Bracketed(std::string_view list) {
    return list.size() >= 2 && list.front() == '[' && list.back() == ']';
}

}  // namespace

CharSet ParseValidChars(std::string_view list) {
    CharSet set;
    if (!Bracketed(list) || list == "[]") return set;

    unsigned char low = 0;
    unsigned char high = 0;
    bool range = false;
    auto endItem = [&] {
        if (range) {
            for (int c = low; c <= high; ++c) set.set(c);
        } else {
            set.set(low);
        }
        low = high = 0;
        range = false;
    };
    for (std::size_t i = 1; i < list.size(); ++i) {
        const auto c = static_cast<unsigned char>(list[i]);
        if (c == ',' || c == ']') {
            endItem();
        } else if (c == '.') {
            range = true;
        } else {
            unsigned char value = c;
            if (c == '\'') {
                if (i + 1 >= list.size()) break;
                value = static_cast<unsigned char>(list[i + 1]);
                i += 2;  // the character and its closing quote
            }
            (range ? high : low) = value;
        }
    }
    return set;
}

void CharFilter::SetValidChars(std::string_view list) {
    if (list == validChars_) return;
    if (Bracketed(list)) {
        validChars_ = list;
    } else {
        validChars_ = "Invalid format " + std::string(list);
    }
    set_ = ParseValidChars(list);
}

bool CharFilter::Accepts(char32_t ch) const {
    if (ch == '\b' || set_.none()) return true;
    return ch <= 255 && set_.test(ch);
}

}  // namespace ww
