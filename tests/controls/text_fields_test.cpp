#include <QCalendarWidget>
#include <QVBoxLayout>

#include "common/dates.h"
#include "controls/calendar_dialog.h"
#include "controls/date_edit.h"
#include "controls/enter_as_tab.h"
#include "controls/filter_edit.h"
#include "widget_test.h"

namespace ww {
namespace {

// A screen with a text field, a date field and a field after them.
class TextFieldsTest : public test::WidgetTest {
protected:
    QWidget form;
    TFilterEdit* text = new TFilterEdit(&form);
    TDateEdit* date = new TDateEdit(&form);
    TFilterEdit* last = new TFilterEdit(&form);
    TEnterAsTab* enterAsTab = new TEnterAsTab(&form);

    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(text);
        layout->addWidget(date);
        layout->addWidget(last);
        ShowActive(form);
    }
};

TEST_F(TextFieldsTest, TheListDecidesWhatMayBeTypedAfterTheCaseIsApplied) {
    Focus(text);
    text->SetValidChars("[0..9,-]");
    QTest::keyClicks(text, "12a-3 4");
    EXPECT_EQ(text->text(), "12-34");

    text->clear();
    text->SetValidChars("[A..Z,&]");
    text->CharCase = TEditCharCase::ecUpperCase;
    QTest::keyClicks(text, "ab&c1");
    EXPECT_EQ(text->text(), "AB&C");

    text->clear();
    text->SetValidChars("[]");
    text->CharCase = TEditCharCase::ecLowerCase;
    QTest::keyClicks(text, "MiXed 1");
    EXPECT_EQ(text->text(), "mixed 1");
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->text(), "mixed ");
}

TEST_F(TextFieldsTest, CtrlLCapitalisesTheWordsAndCtrlUUpperCases) {
    Focus(text);
    text->setText("  jOHN  mac smith ");
    QTest::keyClick(text, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(text->text(), "John  Mac Smith");
    QTest::keyClick(text, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(text->text(), "JOHN  MAC SMITH");
    text->setText("   ");
    text->CapitalizeFirst();
    EXPECT_EQ(text->text(), "");
}

TEST_F(TextFieldsTest, ARequiredTextKeepsTheFocus) {
    text->RequiredField = true;
    Focus(text);
    QTest::keyClicks(text, "  ");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"This field is required!"});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(QApplication::focusWidget(), text);

    QTest::keyClicks(text, "Ann");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(TextFieldsTest, ARequiredFieldThatCannotTakeTheFocusBackSaysSo) {
    text->RequiredField = true;
    Focus(text);
    text->hide();  // the focus moves on and the field cannot have it back
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"This field is required!",
                                        "A non-fatal error has occured in the~program. Click on "
                                        "Ok to continue."}));
}

TEST_F(TextFieldsTest, TheDateMaskAndItsShortcutKeys) {
    EXPECT_EQ(date->DateText(), "  /  /    ");
    Focus(date);
    QTest::keyClicks(date, "02292020");
    EXPECT_EQ(date->DateText(), "02/29/2020");
    QTest::keyClick(date, 'h');
    EXPECT_EQ(date->DateText(), "03/31/2020");
    QTest::keyClick(date, '+');
    EXPECT_EQ(date->DateText(), "04/01/2020");
    QTest::keyClick(date, 'M');
    EXPECT_EQ(date->DateText(), "03/01/2020");
    QTest::keyClick(date, 'Y');
    EXPECT_EQ(date->DateText(), "01/01/2020");
    QTest::keyClick(date, 'Y');
    EXPECT_EQ(date->DateText(), "01/01/2019");
    QTest::keyClick(date, 'T');
    EXPECT_EQ(date->DateText().toStdString(), TodayText());
    date->SetDateText(QString());
    QTest::keyClick(date, 'x');
    EXPECT_EQ(date->DateText(), "  /  /    ");
    QTest::keyClick(date, Qt::Key_Return);  // an empty date may be left
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TextFieldsTest, AnInvalidDateIsReportedWhenCompleteAndKeepsTheFocus) {
    Focus(date);
    QTest::keyClicks(date, "0230202");
    EXPECT_TRUE(messages.Shown().empty());
    QTest::keyClick(date, '0');
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"02/30/2020 is not a valid date."});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);

    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.LastText(), "02/30/2020 is not a valid date.");
    EXPECT_EQ(QApplication::focusWidget(), date);

    QTest::keyClick(date, 'T');
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(TextFieldsTest, TheCalendarPastesTheChosenDay) {
    date->SetDateText("03/15/2020");
    Focus(date);
    test::WhenModal<TFrmCalendar>([&](TFrmCalendar* calendar) {
        EXPECT_EQ(calendar->windowTitle(), "CALENDAR");
        EXPECT_EQ(date->palette().color(QPalette::Base), QColor(Qt::yellow));
        EXPECT_EQ(calendar->GetMonthYear(), "March, 2020");
        QTest::keyClick(calendar, Qt::Key_PageDown);
        EXPECT_EQ(calendar->GetDate(), "04/15/2020");
        QTest::keyClick(calendar, Qt::Key_PageUp, Qt::AltModifier);
        EXPECT_EQ(calendar->GetDate(), "01/01/2019");
        EXPECT_EQ(calendar->GetMonthYear(), "January, 2019");
        QTest::keyClick(calendar, Qt::Key_N, Qt::AltModifier);  // the next-month arrow
        EXPECT_EQ(calendar->GetDate(), "02/01/2019");
        QTest::keyClick(calendar, Qt::Key_Return);  // "Paste Date" is the default button
    });
    QTest::keyClick(date, 'C');
    EXPECT_EQ(date->DateText(), "02/01/2019");
    EXPECT_NE(date->palette().color(QPalette::Base), QColor(Qt::yellow));

    test::WhenModal<TFrmCalendar>([](TFrmCalendar* calendar) {
        QTest::keyClick(calendar, Qt::Key_PageDown);
        QTest::keyClick(calendar, Qt::Key_Escape);
    });
    QTest::mouseDClick(date, Qt::LeftButton);
    EXPECT_EQ(date->DateText(), "02/01/2019");

    TFrmCalendar invalid;
    invalid.PutDate("13/45/2020");
    EXPECT_EQ(invalid.GetDate().toStdString(), TodayText());
    EXPECT_EQ(invalid.findChild<QCalendarWidget*>()->firstDayOfWeek(), Qt::Sunday);
}

}  // namespace
}  // namespace ww
