#include "controls/dollar_edit.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "controls/calculator_dialog.h"
#include "controls/enter_as_tab.h"
#include "controls/filter_edit.h"
#include "widget_test.h"

namespace ww {
namespace {

// A screen with a money field, a text field after it and the Enter-as-Tab component.
class DollarEditTest : public test::WidgetTest {
protected:
    QWidget form;
    TDollarEdit* money = new TDollarEdit(&form);
    TFilterEdit* next = new TFilterEdit(&form);
    TEnterAsTab* enterAsTab = new TEnterAsTab(&form);

    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(money);
        layout->addWidget(next);
        ShowActive(form);
        Focus(money);
    }

    void Leave() {
        QTest::keyClick(money, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), next);
    }
};

TEST_F(DollarEditTest, TypingIsLimitedToTheDigitsAndEnterMovesOnShowingTheAmount) {
    QTest::keyClicks(money, "1234567890");
    EXPECT_EQ(money->text(), "123456789");  // no tenth digit before the point
    QTest::keyClicks(money, ".125");
    EXPECT_EQ(money->text(), "123456789.12");  // no third behind it
    QTest::keyClicks(money, "x$");
    EXPECT_EQ(money->text(), "123456789.12");

    Leave();
    EXPECT_EQ(money->text(), "123,456,789.12");
    EXPECT_DOUBLE_EQ(money->Value(), 123456789.12);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DollarEditTest, TheFirstKeyReplacesTheAmountWhereverTheCaretIs) {
    money->SetValue(1234.5);
    Focus(next);
    EXPECT_EQ(money->text(), "1,234.50");
    Focus(money);
    EXPECT_EQ(money->text(), "1234.50");  // entering shows the plain number
    QTest::keyClick(money, Qt::Key_Home);
    QTest::keyClick(money, '5');
    EXPECT_EQ(money->text(), "5");
    QTest::keyClick(money, '6');
    EXPECT_EQ(money->text(), "56");
    Leave();
    EXPECT_EQ(money->text(), "56.00");
}

TEST_F(DollarEditTest, MinusOnlyFirstAndOnlyWithMinusKey) {
    QTest::keyClicks(money, "5-");
    EXPECT_EQ(money->text(), "5");
    money->clear();
    QTest::keyClicks(money, "-12.5");
    Leave();
    EXPECT_EQ(money->text(), "-12.50");
    EXPECT_EQ(money->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(money->Value(), -12.5);

    money->Rules().MinusKey = false;
    Focus(money);
    QTest::keyClicks(money, "-7");
    EXPECT_EQ(money->text(), "7");
    Leave();
    EXPECT_EQ(money->palette().color(QPalette::Text), money->FontColor());
}

TEST_F(DollarEditTest, AnAmountAboveTheMaximumIsRefusedWithTheMessage) {
    money->Rules().MaxValue = 100;
    QTest::keyClicks(money, "100");
    EXPECT_EQ(money->text(), "100");
    EXPECT_TRUE(messages.Shown().empty());
    QTest::keyClick(money, '1');
    EXPECT_EQ(money->text(), "");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"This field does not accept amounts greater than 100"});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
}

TEST_F(DollarEditTest, ARequiredAmountKeepsTheFocusUntilNotZero) {
    money->Rules().RequiredField = true;
    QTest::keyClick(money, Qt::Key_Return);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"This field is required!"});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(QApplication::focusWidget(), money);

    QTest::keyClick(money, '3');
    Leave();
    EXPECT_EQ(money->text(), "3.00");
    EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(DollarEditTest, TheAmountTravelsThroughTheText) {
    money->SetValue(1e12);
    EXPECT_EQ(money->text(), "999,999,999,999.99");  // longer than the typing limit, shown whole
    EXPECT_DOUBLE_EQ(money->Value(), 999999999999.99);
    money->SetValue(2.675);
    EXPECT_DOUBLE_EQ(money->Value(), 2.68);  // a half cent in 15 digits goes up
    money->Rules().SetCentDigits(0);
    money->Rules().Currency = true;
    money->SetValue(1234.5);
    EXPECT_EQ(money->text(), "$1,235");
    EXPECT_DOUBLE_EQ(money->Value(), 1235);
    money->Rules().SetCentDigits(1);
    money->SetValue(5);
    EXPECT_EQ(money->text(), "5.0");
}

TEST_F(DollarEditTest, ReadOnlyIgnoresTyping) {
    money->SetValue(12);
    money->setReadOnly(true);
    Focus(next);
    Focus(money);
    QTest::keyClicks(money, "5C-");
    EXPECT_EQ(money->text(), "12.00");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DollarEditTest, TheCalculatorWorksOnTheFieldAndPutsItsResult) {
    money->SetValue(1234.5);
    Focus(next);
    Focus(money);
    const QColor normal = money->palette().color(QPalette::Base);
    test::WhenModal<TFrmCalculator>([&](TFrmCalculator* calc) {
        EXPECT_EQ(calc->windowTitle(), "CALCULATOR");
        EXPECT_EQ(money->palette().color(QPalette::Base), QColor(Qt::yellow));
        QTest::keyClicks(calc, "G*2");
        QTest::keyClick(calc, Qt::Key_Return);
        EXPECT_EQ(calc->Display(), "2469");
        QTest::keyClick(calc, 'P');
    });
    QTest::keyClick(money, 'C');
    EXPECT_EQ(money->text(), "2469");  // read into the amount on leaving
    EXPECT_EQ(money->palette().color(QPalette::Base), normal);
    ShowActive(form);  // the screen is active again, the focus back in the field
    ASSERT_EQ(QApplication::focusWidget(), money);
    Leave();
    EXPECT_EQ(money->text(), "2,469.00");

    // Esc closes without putting; a result too long for the field is refused.
    Focus(money);
    test::WhenModal<TFrmCalculator>([](TFrmCalculator* calc) {
        QTest::keyClicks(calc, "99");
        QTest::keyClick(calc, Qt::Key_Escape);
    });
    QTest::keyClick(money, 'c');
    EXPECT_EQ(money->text(), "2469.00");
    ShowActive(form);

    money->Rules().SetDollarDigits(3);
    test::WhenModal<TFrmCalculator>([](TFrmCalculator* calc) {
        QTest::keyClicks(calc, "1234567");
        QTest::keyClick(calc, 'P');
    });
    QTest::mouseDClick(money, Qt::LeftButton);
    EXPECT_EQ(money->text(), "2469.00");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The calculator display will not~fit into the data entry "
                                       "field!"});
}

TEST_F(DollarEditTest, CalculatorButtonsAndMemory) {
    TFrmCalculator calc("10.00", 2);
    const auto buttons = calc.findChildren<QPushButton*>();
    QPushButton* recall = nullptr;
    for (QPushButton* b : buttons) {
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();
        if (b->text() == "rcL") recall = b;
    }
    ASSERT_NE(recall, nullptr);
    EXPECT_FALSE(recall->isEnabled());
    QTest::keyClicks(&calc, "50*10%S");
    EXPECT_EQ(calc.Display(), "5");
    EXPECT_TRUE(recall->isEnabled());
    for (QPushButton* b : buttons)
        if (b->text() == "Get") b->click();
    EXPECT_EQ(calc.Display(), "10.00");
    QTest::keyClicks(&calc, "7/0=");
    EXPECT_EQ(calc.Display(), "7");
    EXPECT_EQ(messages.LastText(), "You cannot divide by zero");
}

}  // namespace
}  // namespace ww
