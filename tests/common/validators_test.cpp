#include "common/validators.h"

#include <gtest/gtest.h>

#include <string>

namespace ww {
namespace {

struct Case {
    const char* text;
    bool valid;
};

TEST(IsBlank, EmptyAfterTrimming) {
    const Case cases[] = {
        {"", true},     {"   ", true}, {" \t ", true},
        {" a ", false}, {"0", false},  {"\xC3\xA9", false},  // bytes above 0x7F are not blanks
    };
    for (const auto& c : cases) EXPECT_EQ(IsBlank(c.text), c.valid) << '"' << c.text << '"';
}

TEST(IsValidSSN, Cases) {
    const Case cases[] = {
        {"234-56-7890", true},
        {"001-01-0001", true},
        {"899-99-9999", true},
        {"123-45-6788", true},
        {" 234-56-7890 ", true},
        // Numbers never issued.
        {"000-12-3456", false},
        {"666-12-3456", false},
        {"900-12-3456", false},
        {"987-65-4321", false},
        {"234-00-7890", false},
        {"234-56-0000", false},
        {"123-45-6789", false},
        // Not the form ddd-dd-dddd.
        {"234567890", false},
        {"234-56-789", false},
        {"234-56-78901", false},
        {"23A-56-7890", false},
        {"234 56 7890", false},
        {"234-56-789O", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidSSN(c.text), c.valid) << c.text;
}

TEST(IsValidEIN, RefusesUnassignedPrefixes) {
    for (const char* prefix : {"00", "07", "08", "09", "17", "18", "19", "28", "29", "49", "69",
                               "70", "78", "79", "89"}) {
        EXPECT_FALSE(IsValidEIN(std::string(prefix) + "-3456789")) << prefix;
    }
    for (const char* prefix : {"01", "06", "10", "16", "20", "27", "30", "48", "50", "68", "71",
                               "77", "80", "88", "90", "99"}) {
        EXPECT_TRUE(IsValidEIN(std::string(prefix) + "-3456789")) << prefix;
    }
}

TEST(IsValidEIN, Format) {
    const Case cases[] = {
        {"12-3456789", true},  {" 12-3456789  ", true}, {"123456789", false},
        {"12-345678", false},  {"12-34567890", false},  {"123-456789", false},
        {"12-34S6789", false}, {"12 3456789", false},   {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidEIN(c.text), c.valid) << c.text;
}

TEST(IsValidPhone, Cases) {
    const Case cases[] = {
        {"609-555-1234", true},   {" 609-555-1234 ", true},
        {"(609)555-1234", false}, {"609-555-123", false},
        {"609-5551-234", false},  {"609.555.1234", false},
        {"609-555-12345", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidPhone(c.text), c.valid) << c.text;
}

TEST(IsValidZip, Cases) {
    const Case cases[] = {
        {"08540", true},   {"08540-1234", true}, {" 08540 ", true},     {"0854", false},
        {"085401", false}, {"08540-123", false}, {"08540 1234", false}, {"085401234", false},
        {"O8540", false},  {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidZip(c.text), c.valid) << c.text;
}

TEST(IsValidPTIN, Cases) {
    const Case cases[] = {
        {"P12345678", true},   {"p12345678", false}, {"P1234567", false},
        {"P123456789", false}, {"12345678P", false}, {" P12345678", false},  // not trimmed
        {"P1234567X", false},  {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidPTIN(c.text), c.valid) << c.text;
}

TEST(IsValidRoutingNumber, Cases) {
    const Case cases[] = {
        // 3*(0+0+0) + 7*(1+0+1) + (1+0) = 15, check digit (10 - 5) mod 10 = 5.
        {"011000015", true},
        {"021000021", true},
        {"122105278", true},
        {" 011000015 ", true},
        // Wrong check digits, two digits swapped.
        {"011000016", false},
        {"011000014", false},
        {"021000012", false},
        // The check digit is right but the first digit is 5.
        {"523456788", false},
        // Not nine digits.
        {"01100001", false},
        {"0110000150", false},
        {"01100001A", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidRoutingNumber(c.text), c.valid) << c.text;
}

TEST(MaskedSSN, ShowsTheLastFourOfAValidNumberOnly) {
    EXPECT_EQ(MaskedSSN("234-56-7890"), "***-**-7890");
    EXPECT_EQ(MaskedSSN(" 234-56-7890  "), "***-**-7890");
    EXPECT_EQ(MaskedSSN("123-45-6789"), "");
    EXPECT_EQ(MaskedSSN("234567890"), "");
    EXPECT_EQ(MaskedSSN(""), "");
}

TEST(DoubleAmpersands, DoublesEveryAmpersand) {
    EXPECT_EQ(DoubleAmpersands("/data/Smith & Sons.P20"), "/data/Smith && Sons.P20");
    EXPECT_EQ(DoubleAmpersands("&&a&"), "&&&&a&&");
    EXPECT_EQ(DoubleAmpersands("none"), "none");
    EXPECT_EQ(DoubleAmpersands(""), "");
}

}  // namespace
}  // namespace ww
