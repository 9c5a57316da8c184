#include "common/valid_chars.h"

#include <gtest/gtest.h>

#include <string>

namespace ww {
namespace {

// The characters of the set, in code order.
std::string Members(const CharSet& set) {
    std::string out;
    for (int c = 0; c < 256; ++c)
        if (set.test(c)) out += static_cast<char>(c);
    return out;
}

std::string Range(char low, char high) {
    std::string out;
    for (char c = low; c <= high; ++c) out += c;
    return out;
}

TEST(ParseValidChars, TheListsOfTheScreens) {
    const std::string digits = Range('0', '9');
    const std::string upper = Range('A', 'Z');
    const std::string lower = Range('a', 'z');
    const struct {
        const char* list;
        std::string members;
    } cases[] = {
        {"[0..9]", digits},
        {"[0..9,-]", "-" + digits},
        {"[0..9, -]", "-" + digits},  // the leading blank of an item vanishes
        {"[0..9,-,/]", "-/" + digits},
        {"[0..9,+,-]", "+-" + digits},
        {"[0..9,d,D]", digits + "Dd"},
        {"[0..9,P]", digits + "P"},
        {"[A..Z,&]", "&" + upper},
        {"[A..Z,a..z, ]", " " + upper + lower},  // a lone blank is the blank
        {"[A..Z,0..9,-]", "-" + digits + upper},
        {"[A..Z,a..z,0..9,-]", "-" + digits + upper + lower},
        {"[A,B]", "AB"},
        {"[P,S,C,N]", "CNPS"},
        {"[2,A..H]", "2" + Range('A', 'H')},
        {"[1,A..H,J..S]", "1" + Range('A', 'H') + Range('J', 'S')},
        {"[A..H, J..N, P..T,V,W,Y,Z]",
         Range('A', 'H') + Range('J', 'N') + Range('P', 'T') + "VWYZ"},
        {"[A..Z,a..z,0..9,!,@,#,$,%,&,(,),-,_,{,}, ,',']",
         " !#$%&(),-" + digits + "@" + upper + "_" + lower + "{}"},
        // An empty item is code 0; "[]" has no item.
        {"[0..9,]", std::string(1, '\0') + digits},
        {"[]", ""},
        // Without the brackets nothing is read.
        {"0..9", ""},
        {"[0..9", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Members(ParseValidChars(c.list)), c.members) << c.list;
}

TEST(CharFilter, StartsWithoutFilteringAndRefusesCodesOutsideItsList) {
    CharFilter filter;
    EXPECT_EQ(filter.ValidChars(), "[]");
    EXPECT_TRUE(filter.Accepts('x'));
    EXPECT_TRUE(filter.Accepts(U'\u20AC'));

    filter.SetValidChars("[0..9,-]");
    EXPECT_TRUE(filter.Accepts('7'));
    EXPECT_TRUE(filter.Accepts('-'));
    EXPECT_TRUE(filter.Accepts('\b'));  // backspace always passes
    EXPECT_FALSE(filter.Accepts('a'));
    EXPECT_FALSE(filter.Accepts(0x100 + '7'));  // codes above 255 never match the 8-bit set
}

TEST(CharFilter, ANewListReplacesTheOldAndAnUnbracketedOneIsKeptAsInvalid) {
    CharFilter filter;
    filter.SetValidChars("[0..9]");
    filter.SetValidChars("[A..Z]");
    EXPECT_FALSE(filter.Accepts('5'));
    EXPECT_TRUE(filter.Accepts('Q'));

    filter.SetValidChars("A..Z");
    EXPECT_EQ(filter.ValidChars(), "Invalid format A..Z");
    EXPECT_TRUE(filter.Accepts('5'));

    filter.SetValidChars("[]");
    EXPECT_EQ(filter.ValidChars(), "[]");
    EXPECT_TRUE(filter.Accepts('%'));
}

}  // namespace
}  // namespace ww
