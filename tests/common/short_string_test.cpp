#include "common/short_string.h"

#include <gtest/gtest.h>

#include <string>

namespace ww {
namespace {

TEST(Win1252, RoundTripsItsOwnCharacters) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xE9"},                  // é
        {"\xE2\x82\xAC", "\x80"},                    // €
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},  // curly quotes
        {"\xC5\xB8", "\x9F"},                        // Ÿ, the last of the 0x80..0x9F block
        {"\xC3\xBF", "\xFF"},                        // ÿ
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToWin1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Win1252ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Win1252, UnrepresentableAndInvalidBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWin1252("a\xE2\x86\x92z"), "a?z");    // → has no Windows-1252 byte
    EXPECT_EQ(Utf8ToWin1252("\xF0\x9F\x98\x80!"), "?!");  // emoji, four bytes
    EXPECT_EQ(Utf8ToWin1252("\xC3"), "?");                // cut-off sequence
    EXPECT_EQ(Utf8ToWin1252("\xC3(x"), "?(x");            // bad continuation byte
    EXPECT_EQ(Win1252ToUtf8("\x81"), "?");                // undefined byte
}

TEST(Win1252, UpperCaseTakesTheAccentedLettersAlong) {
    EXPECT_EQ(Win1252ToUtf8(Win1252Upper(Utf8ToWin1252("café noël, šœžÿ à þ"))),
              "CAFÉ NOËL, ŠŒŽŸ À Þ");
    // Signs and the letters without a capital stay: ÷ × ß µ and the digits.
    EXPECT_EQ(Win1252ToUtf8(Win1252Upper(Utf8ToWin1252("÷×ßµ 12-b/c"))), "÷×ßµ 12-B/C");
}

TEST(ShortString, StoresWindows1252CutToCapacity) {
    ShortString<5> s;
    s = "caf\xC3\xA9 au lait";
    EXPECT_EQ(s.Length(), 5u);
    EXPECT_EQ(s.Bytes(), "caf\xE9 ");
    EXPECT_EQ(s.Str(), "caf\xC3\xA9 ");

    s = "\xE2\x82\xAC"
        "12";  // a three-byte UTF-8 character takes one stored byte
    EXPECT_EQ(s.len, 3);
    EXPECT_EQ(s.Str(),
              "\xE2\x82\xAC"
              "12");
}

TEST(ShortString, ShorterTextClearsTheRestOfTheBytes) {
    ShortString<6> s;
    s = "abcdef";
    s = "xy";
    EXPECT_EQ(std::string(s.chars, 6), std::string("xy\0\0\0\0", 6));
    EXPECT_EQ(s.Str(), "xy");
}

TEST(ShortString, StoredLengthAboveCapacityReadsAsCapacity) {
    static_assert(sizeof(ShortString<4>) == 5);
    ShortString<4> s;
    s.SetBytes("abcd");
    s.len = 200;  // as found in a damaged file
    EXPECT_EQ(s.Length(), 4u);
    EXPECT_EQ(s.Str(), "abcd");
    s.len = 0;
    EXPECT_TRUE(s.Empty());
}

}  // namespace
}  // namespace ww
