#include "common/dollar_field.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_messages.h"

namespace ww {
namespace {

// Types `keys` the way the edit does: the rules decide, an accepted character goes to the end.
std::string TypeKeys(DollarField& field, std::string text, const std::string& keys) {
    for (char k : keys) {
        if (field.Key(text, static_cast<unsigned char>(k)) != DollarField::KeyResult::Accept)
            continue;
        if (k == '\b') {
            if (!text.empty()) text.pop_back();
        } else {
            text += k;
        }
    }
    return text;
}

TEST(DollarFieldDisplay, PatternFollowsCentDigitsAndCurrency) {
    const struct {
        int cents;
        bool currency;
        double amount;
        const char* text;
    } cases[] = {
        {2, false, 1234.5, "1,234.50"},
        {2, true, 1234.5, "$1,234.50"},
        {2, true, -1234.5, "-$1,234.50"},
        {2, false, -0.004, "0.00"},
        {2, false, 999999999999.99, "999,999,999,999.99"},
        {0, true, 1234567.5, "$1,234,568"},
        {0, false, 999, "999"},
        {1, true, 5, "5.0"},  // no "$" with one cent digit
        {3, false, 0.0005, "0.001"},
        {6, false, 1.5, "1.500000"},
        {2, false, 2.675, "2.68"},  // 2.67499999..., a half in 15 digits
        {2, false, 0.125, "0.13"},
    };
    for (const auto& c : cases) {
        DollarField field;
        field.SetCentDigits(c.cents);
        field.Currency = c.currency;
        EXPECT_EQ(field.DisplayText(c.amount), c.text) << c.amount;
    }
}

TEST(DollarFieldRead, StripsSeparatorsAndRoundsToTheCentDigits) {
    DollarField field;
    EXPECT_EQ(field.PlainText("$1,234.50"), "1234.50");
    EXPECT_EQ(field.PlainText(""), "0.00");
    EXPECT_EQ(field.PlainText("-"), "0.00");
    EXPECT_DOUBLE_EQ(field.ReadAmount("-$1,234.567"), -1234.57);
    EXPECT_DOUBLE_EQ(field.ReadAmount("1.2.3"), 0);  // pasted text that is no number
    field.SetCentDigits(0);
    EXPECT_EQ(field.PlainText("abc"), "0");
    EXPECT_DOUBLE_EQ(field.ReadAmount("12.5"), 13);
    field.SetCentDigits(4);
    EXPECT_EQ(field.PlainText(""), "0.0000");
}

TEST(DollarFieldSettings, DigitsAreCappedAndSetTheLengthLimit) {
    DollarField field;
    EXPECT_EQ(field.MaxLength(), 12);
    field.SetDollarDigits(15);
    field.SetCentDigits(9);
    EXPECT_EQ(field.DollarDigits(), 12);
    EXPECT_EQ(field.CentDigits(), 6);
    EXPECT_EQ(field.MaxLength(), 19);
    EXPECT_DOUBLE_EQ(DollarField::Capped(1e12), 999999999999.99);
    EXPECT_DOUBLE_EQ(DollarField::Capped(-5e13), -5e13);  // no lower bound
}

TEST(DollarFieldKeys, DigitsBeforeAndAfterThePoint) {
    test::ScriptedMessages messages;
    const struct {
        int dollars;
        int cents;
        const char* keys;
        const char* text;
    } cases[] = {
        {9, 2, "123456789.12", "123456789.12"},
        {9, 2, "1234567890", "123456789"},  // a tenth digit before the point
        {9, 2, "1.234", "1.23"},            // a third digit behind it
        {9, 2, "1..5", "1.5"},              // one point only
        {9, 2, "12a$,x5", "125"},           // only digits, point, minus, backspace
        {9, 2, "1.23\b4", "1.24"},          // backspace passes at the limit
        {3, 2, "-123", "-12"},              // the minus sign counts as a digit
        {3, 2, "-12.5", "-12.5"},
        {3, 0, "123.4", "123."},  // no cent digits: nothing behind the point
        {9, 2, "5-", "5"},        // minus only into an empty text
        {9, 2, "-5", "-5"},
    };
    for (const auto& c : cases) {
        DollarField field;
        field.SetDollarDigits(c.dollars);
        field.SetCentDigits(c.cents);
        EXPECT_EQ(TypeKeys(field, "", c.keys), c.text) << c.keys;
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(DollarFieldKeys, WithoutMinusKeyTheSignIsRefusedAndDoesNotClear) {
    DollarField field;
    field.MinusKey = false;
    field.FirstTime = true;
    EXPECT_EQ(TypeKeys(field, "12.00", "-"), "12.00");
    EXPECT_TRUE(field.FirstTime);
    EXPECT_EQ(TypeKeys(field, "", "-5"), "5");
}

TEST(DollarFieldKeys, TheFirstKeyAfterEnteringReplacesTheText) {
    DollarField field;
    field.FirstTime = true;
    EXPECT_EQ(TypeKeys(field, "1234.50", "5"), "5");
    EXPECT_FALSE(field.FirstTime);
    EXPECT_EQ(TypeKeys(field, "5", "6"), "56");

    field.FirstTime = true;
    EXPECT_EQ(TypeKeys(field, "1234.50", "\b"), "1234.5");  // backspace edits the amount
    EXPECT_FALSE(field.FirstTime);

    field.FirstTime = true;
    EXPECT_EQ(TypeKeys(field, "1234.50", "-"), "-");
    field.FirstTime = true;
    EXPECT_EQ(TypeKeys(field, "1234.50", "."), ".");
}

TEST(DollarFieldKeys, AmountsOutsideTheRangeAreRefusedWithAMessageAndClearTheText) {
    test::ScriptedMessages messages;
    DollarField percent;
    percent.MaxValue = 100;
    EXPECT_EQ(TypeKeys(percent, "", "100"), "100");
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(TypeKeys(percent, "100", "1"), "");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.LastText(), "This field does not accept amounts greater than 100");
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_EQ(messages.Shown()[0].caption, kAppTitle);

    DollarField rate;
    rate.MaxValue = 10.75;
    EXPECT_EQ(TypeKeys(rate, "", "10.8"), "");
    EXPECT_EQ(messages.LastText(), "This field does not accept amounts greater than 10.75");

    DollarField adjustment;
    adjustment.MinValue = -100;
    EXPECT_EQ(TypeKeys(adjustment, "", "-100"), "-100");
    EXPECT_EQ(TypeKeys(adjustment, "-10", "1"), "");
    EXPECT_EQ(messages.LastText(), "This field does not accept amounts less than -100");
    EXPECT_EQ(messages.Shown().size(), 3u);
}

TEST(DollarFieldKeys, LetterCOpensTheCalculatorOnlyWhereItMayBeTyped) {
    DollarField field;
    std::string text = "12";
    EXPECT_EQ(field.Key(text, 'C'), DollarField::KeyResult::Calculator);
    EXPECT_EQ(field.Key(text, 'c'), DollarField::KeyResult::Calculator);
    EXPECT_EQ(text, "12");
}

TEST(DollarFieldCalculator, ResultMustFitAndMayNotBeNegativeWithoutMinusKey) {
    test::ScriptedMessages messages;
    DollarField field;
    field.SetDollarDigits(3);  // 6 characters at most
    EXPECT_EQ(field.CalculatorResult("1.00", "  12.5"), "12.5");
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(field.CalculatorResult("1.00", "1234567"), "1.00");
    EXPECT_EQ(messages.LastText(),
              "The calculator display will not~fit into the data entry field!");

    field.MinusKey = false;
    EXPECT_EQ(field.CalculatorResult("1.00", "-12"), "0.00");
    EXPECT_EQ(messages.LastText(), "This field does not accept negative amounts!");
    EXPECT_EQ(messages.Shown().size(), 2u);
}

}  // namespace
}  // namespace ww
