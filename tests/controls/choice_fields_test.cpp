#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/check_box_edit.h"
#include "controls/dollar_edit.h"
#include "controls/enter_as_tab.h"
#include "controls/state_edit.h"
#include "widget_test.h"

namespace ww {
namespace {

class ChoiceFieldsTest : public test::WidgetTest {};

TEST_F(ChoiceFieldsTest, StateLettersCycleThroughTheirCodes) {
    TStateEdit box;
    ShowActive(box);
    ASSERT_EQ(box.count(), 54);
    EXPECT_EQ(box.itemText(0), "AK");
    EXPECT_EQ(box.itemText(53), "WY");
    EXPECT_EQ(box.Code(), "");

    const struct {
        char key;
        const char* code;
    } steps[] = {{'M', "MA"}, {'M', "MD"}, {'M', "ME"}, {'B', "ME"}, {'w', "WA"},
                 {'W', "WI"}, {'W', "WV"}, {'W', "WY"}, {'W', "WA"}, {'1', "WA"}};
    for (const auto& s : steps) {
        QTest::keyClick(&box, s.key);
        EXPECT_EQ(box.Code(), s.code) << s.key;
    }

    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Code(), "");
    box.SetCode("nj");
    EXPECT_EQ(box.Code(), "NJ");
    box.OkToDel = false;
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Code(), "NJ");
    box.OkToDel = true;
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Code(), "");
}

TEST_F(ChoiceFieldsTest, CheckBoxTogglesOnBlankAndClickOnly) {
    TCheckBoxEdit box;
    ShowActive(box);
    EXPECT_EQ(box.size(), QSize(21, 21));
    EXPECT_FALSE(box.Checked());
    int clicks = 0;
    QObject::connect(&box, &TCheckBoxEdit::clicked, [&] { ++clicks; });

    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(box.text(), "X");
    QTest::keyClicks(&box, "ab1");
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "X");
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(clicks, 1);

    box.setReadOnly(true);
    QTest::keyClick(&box, Qt::Key_Space);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks, 2);  // the click handlers still run

    box.setText("x");
    EXPECT_FALSE(box.Checked());  // checked means exactly "X"
    box.SetChecked(true);
    EXPECT_EQ(box.text(), "X");
}

// A dialog of three fields and a button, as the screens build them.
class EnterAsTabTest : public test::WidgetTest {
protected:
    QDialog dialog;
    TDollarEdit* money = new TDollarEdit(&dialog);
    TStateEdit* state = new TStateEdit(&dialog);
    TCheckBoxEdit* check = new TCheckBoxEdit(&dialog);
    QPushButton* button = new QPushButton("Print", &dialog);
    TEnterAsTab* enterAsTab = new TEnterAsTab(&dialog);

    void SetUp() override {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{money, state, check, button})
            layout->addWidget(w);
        button->setAutoDefault(false);
        ShowActive(dialog);
    }
};

TEST_F(EnterAsTabTest, EnterMovesToTheNextControlInTabOrder) {
    Focus(money);
    QTest::keyClick(money, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), state);
    QTest::keyClick(state, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), check);
    QTest::keyClick(check, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), button);

    // A focused button keeps Enter for itself.
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    button->setAutoDefault(true);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(QApplication::focusWidget(), button);

    enterAsTab->EnterAsTabKey = false;
    Focus(money);
    QTest::keyClick(money, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), money);
}

TEST_F(EnterAsTabTest, EscapeClosesTheScreenOnlyWhenAsked) {
    Focus(check);
    QWidget plain;
    TEnterAsTab plainEnterAsTab(&plain);
    plainEnterAsTab.EscapeAsClose = false;
    ShowActive(plain);
    QTest::keyClick(&plain, Qt::Key_Escape);
    EXPECT_TRUE(plain.isVisible());
    plainEnterAsTab.EscapeAsClose = true;
    QTest::keyClick(&plain, Qt::Key_Escape);
    EXPECT_FALSE(plain.isVisible());

    enterAsTab->EscapeAsClose = true;
    ShowActive(dialog);
    Focus(check);
    QTest::keyClick(check, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace ww
