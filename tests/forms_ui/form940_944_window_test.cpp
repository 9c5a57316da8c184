#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

#include "forms_ui_fixture.h"
#include "controls/dollar_edit.h"
#include "forms/federal/form940/ui/form940_window.h"
#include "forms/federal/form944/ui/form944_window.h"
#include "shell/ui/cyan_dusk_style.h"

namespace ww {
namespace {

// Two weeks of two employees at 1,000.00: 4,000.00 of FUTA wages, 24.00 of FUTA tax; 964.00
// of federal taxes.
class YearFormWindowsTest : public test::FormsUiClient {
protected:
    void SetUp() override {
        test::FormsUiClient::SetUp();
        HireTwoAtAThousand();
        PayFridays("01/03/2020", 2);
    }
};

TEST_F(YearFormWindowsTest, Form940TakesTheStateAndShowsScheduleA) {
    {
        TFrm940 window(dm, true);
        window.adjustSize();
        EXPECT_LE(window.width(), 1280) << "fits the screen";
        EXPECT_LE(window.height(), 990) << "fits the screen";
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F940Amount5")->Value(), 4000);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F940Amount6")->Value(), 24);
        EXPECT_EQ(window.findChildren<QCheckBox*>(QRegularExpression("^F940States\\d+$")).size(),
                  53);
        Child<QComboBox>(window, "F940StateCode")->setCurrentText("VI");
        QTest::mouseClick(Child<QPushButton>(window, "BtnCalculate"), Qt::LeftButton);
        EXPECT_TRUE(Child<QCheckBox>(window, "F940States53")->isChecked());
        EXPECT_TRUE(Child<QCheckBox>(window, "F940SchAChk2")->isChecked());
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F940CRAmount53")->Value(), 120);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F940Amount10")->Value(), 144);
        // The line 9 box recalculates at once.
        QTest::mouseClick(Child<QCheckBox>(window, "F940NoWages"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F940Amount7")->Value(), 216);
        window.accept();
    }
    EXPECT_EQ(dm.Company.F940StateCode.Str(), "VI");
    EXPECT_DOUBLE_EQ(dm.Company.F940TCRAmount, 120);
}

// The state captions and rates of Schedule A are white: they need the dark page.
TEST_F(YearFormWindowsTest, ScheduleACaptionsStandOnTheDarkPage) {
    qApp->setStyleSheet(CyanDuskStyleSheet());
    {
        TFrm940 window(dm, true);
        window.show();
        const QImage shot = window.grab().toImage();
        QWidget* page = Child<QScrollArea>(window, "ScheduleAArea")->widget();
        const QColor under = shot.pixelColor(page->mapTo(&window, QPoint(2, 2)));
        EXPECT_LT(under.lightness(), 128) << under.name().toStdString();
        window.reject();
    }
    qApp->setStyleSheet(QString());
}

TEST_F(YearFormWindowsTest, Form944ShowsTheMonthsAndWarnsWhenTheHistoryIsFull) {
    {
        TFrm944 window(dm, true);
        window.adjustSize();
        EXPECT_LE(window.width(), 1280) << "fits the screen";
        EXPECT_LE(window.height(), 990) << "fits the screen";
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F944Amount16")->Value(), 964);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F944TaxLib1")->Value(), 964);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F944TotalLib")->Value(), 964);
        EXPECT_EQ(window.findChild<QLabel*>("LblIncompleteMonths"), nullptr);
        Child<TDollarEdit>(window, "F944Amount17")->SetValue(900);
        QTest::mouseClick(Child<QPushButton>(window, "BtnCalculate"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "F944Amount18")->Value(), 64);
        window.accept();
    }
    EXPECT_DOUBLE_EQ(dm.Company.F944Values(3), 900);
    dm.Company.PriorPeriodCount = 65;
    TFrm944 full(dm, true);
    EXPECT_NE(full.findChild<QLabel*>("LblIncompleteMonths"), nullptr);
}

}  // namespace
}  // namespace ww
