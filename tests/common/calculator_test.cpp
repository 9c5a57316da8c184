#include "common/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_messages.h"

namespace ww {
namespace {

// Presses the keys of `keys` in order and gives the display.
std::string Press(Calculator& calc, const std::string& keys) {
    for (char k : keys) calc.Key(static_cast<unsigned char>(k));
    return calc.Display();
}

std::string Press(const std::string& keys, int roundDigits = 2) {
    Calculator calc("1234.50", roundDigits);
    return Press(calc, keys);
}

TEST(Calculator, Arithmetic) {
    test::ScriptedMessages messages;
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"", "0"},           {"12+3=", "15"},    {"12+3\r", "15"},  // Enter is "="
        {"2*3+4=", "10"},                         // pending operators apply from left to right
        {"10/4=", "2.5"},    {"10/3=", "3.33"},   // rounded to the field's cent digits
        {"0.1+0.2=", "0.3"}, {"200+10%", "220"},  // percent of the first operand
        {"200-10%", "180"},  {"50*10%", "5"},    {"50/10%", "500"},
        {"5=", "5"},         {"7+", "7"},        {".5", "0.5"},
        {"1.2.3", "1.23"},  // one point only
        {"12\b", "1"},       {"5\b", "0"},       {"5_", "-5"},
        {"5__", "5"},        {"5_\b", "0"},  // "-" alone is cleared
        {"2.5R", "3"},       {"2.4R", "2"},      {"123C", "0"},
        {"12+3A4=", "4"},  // all clear drops the pending sum
        {"G", "1234.50"},    {"G+0.5=", "1235"},
    };
    for (const auto& c : cases) EXPECT_EQ(Press(c.keys), c.display) << c.keys;
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Press("10/3=", 0), "3");
    EXPECT_EQ(Press("10/3=", 4), "3.3333");
}

TEST(Calculator, DividingByZeroKeepsTheFirstOperand) {
    test::ScriptedMessages messages;
    Calculator calc("", 2);
    EXPECT_EQ(Press(calc, "7/0="), "7");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"You cannot divide by zero"});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_EQ(Press(calc, "+1="), "8");
}

TEST(Calculator, AResultTooLongForTheDisplayResetsEverythingButTheDisplay) {
    test::ScriptedMessages messages;
    Calculator calc("", 2);
    Press(calc, "5SC");
    EXPECT_EQ(Press(calc, "99999999999999*99999999999999="), "9.9999999999998e+27");
    EXPECT_EQ(messages.LastText(),
              "The calculated result will not fit~into the calculator display!");
    EXPECT_FALSE(calc.RecallEnabled());  // the memory went as well
    // The pending product is gone: the next operand starts a new calculation.
    EXPECT_EQ(Press(calc, "3+4="), "7");
}

TEST(Calculator, MemoryAndPut) {
    Calculator calc("", 2);
    EXPECT_FALSE(calc.RecallEnabled());
    EXPECT_EQ(calc.Key('L'), Calculator::KeyOutcome::Ignored);
    Press(calc, "5S");
    EXPECT_TRUE(calc.RecallEnabled());
    Press(calc, "+2.5M");  // memory 7.5
    EXPECT_EQ(Press(calc, "9L"), "7.5");
    EXPECT_EQ(Press(calc, "*2="), "25");  // (5 + 7.5) * 2
    Press(calc, "0S");
    EXPECT_FALSE(calc.RecallEnabled());

    EXPECT_FALSE(calc.PutKey());
    EXPECT_EQ(calc.Key('p'), Calculator::KeyOutcome::Put);
    EXPECT_TRUE(calc.PutKey());
    EXPECT_EQ(calc.Key('x'), Calculator::KeyOutcome::Ignored);
}

}  // namespace
}  // namespace ww
