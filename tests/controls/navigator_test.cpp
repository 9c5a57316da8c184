#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <fstream>

#include "common/errors.h"
#include "controls/rec_list_dialog.h"
#include "controls/rs_navigator.h"
#include "controls/tabbed_list_box.h"
#include "store/data_module.h"
#include "store/employee_list.h"
#include "store/record_set.h"
#include "support/temp_dir.h"
#include "widget_test.h"

namespace ww {
namespace {

class NavigatorTest : public test::WidgetTest {
protected:
    test::TempDir dir;
    TRecordSet set;
    TRSNavigator bar;

    void SetUp() override {
        const std::string file = (dir / "records.dat").string();
        std::ofstream out(file, std::ios::binary);
        for (int i = 1; i <= 3; ++i) out << std::string(32, static_cast<char>(i));
        out.close();
        set.FileName = file;
        set.OpenRecSet();
        ASSERT_TRUE(set.Active());
        bar.Navigator().SetRecordSet(&set);
        ShowActive(bar);
    }
};

TEST_F(NavigatorTest, ButtonsAreLaidOutTwentyTwoPixelsEachWithTheirHints) {
    EXPECT_EQ(bar.size(), QSize(154, 22));
    bar.Navigator().SetHints(kStateNavHints);
    bar.Navigator().SetVisibleButtons(kBrowseNavButtons);
    EXPECT_EQ(bar.width(), 110);
    int x = 0;
    for (auto b : {nbFirst, nbNext, nbPrior, nbLast, nbList}) {
        EXPECT_EQ(bar.Button(b)->geometry(), QRect(x, 0, 22, 22)) << b;
        EXPECT_TRUE(bar.Button(b)->isVisible());
        x += 22;
    }
    EXPECT_FALSE(bar.Button(nbNew)->isVisible());
    EXPECT_FALSE(bar.Button(nbDelete)->isVisible());
    EXPECT_EQ(bar.Button(nbList)->toolTip(), "List States (Alt+I)");
    EXPECT_EQ(bar.Button(nbFirst)->icon().actualSize(QSize(32, 32)), QSize(15, 15));

    bar.resize(300, 22);
    EXPECT_EQ(bar.width(), 110);
}

TEST_F(NavigatorTest, TheButtonsFollowTheEnablingRules) {
    auto enabled = [this] {
        std::string out;
        for (int b = 0; b < kNavButtonCount; ++b)
            out += bar.Button(static_cast<TNavigationButtons>(b))->isEnabled() ? "FNPLIED"[b] : '-';
        return out;
    };
    EXPECT_EQ(enabled(), "-N-LIED");
    bar.Button(nbLast)->click();
    EXPECT_EQ(set.CurrentRecord(), 3);
    EXPECT_EQ(enabled(), "F-P-IED");
    bar.Navigator().SetAutoPerform(false);
    EXPECT_EQ(enabled(), "-------");
}

TEST_F(NavigatorTest, AltKeysAndErrorsOfTheScreen) {
    bar.KeyDownHandler(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(set.CurrentRecord(), 3);
    bar.KeyDownHandler(Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(set.CurrentRecord(), 3);
    bar.KeyDownHandler(Qt::Key_P, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(set.CurrentRecord(), 2);

    bar.Navigator().OnBeforeAction = [](RecordNavigator&) {
        throw WwError("Please enter the employee's last name.");
    };
    bar.Button(nbFirst)->click();
    EXPECT_EQ(set.CurrentRecord(), 2);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter the employee's last name."});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
}

// An open client with the employees Baker, adams and Carter, in that record order.
class EmployeeListTest : public test::WidgetTest {
protected:
    test::TempDir dir;
    TFrmDataModule dm{PrepareProgramFolders(dir.Path())};

    void SetUp() override {
        ASSERT_TRUE(dm.NewClient("List Test"));
        const char* names[] = {"Baker", "adams", "Carter"};
        for (int i = 0; i < 3; ++i) {
            if (i > 0) dm.RSEmployee.NewRec();
            dm.Employee.LastName = names[i];
            dm.Employee.FirstName = "Pat";
            dm.RSEmployee.PostRec();
        }
        dm.RSEmployee.FirstRec();
    }
};

TEST_F(EmployeeListTest, ChoosingALineMakesItsEmployeeCurrent) {
    test::WhenModal<TFrmRecList>([](TFrmRecList* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Employee List");
        QListWidget* list = dialog->List();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), "adams\tPat");
        EXPECT_TRUE(list->selectedItems().isEmpty());  // nothing preselected
        EXPECT_EQ(dialog->List()->TabStops(), std::vector<int>{19});
        list->item(2)->setSelected(true);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(ShowEmployeeList(dm, nullptr));
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(dm.Employee.LastName.Str(), "Carter");

    test::WhenModal<TFrmRecList>([](TFrmRecList* dialog) {
        dialog->List()->item(0)->setSelected(true);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ShowEmployeeList(dm, nullptr));
    EXPECT_EQ(dm.Employee.LastName.Str(), "Carter");  // Cancel leaves the employee shown

    test::WhenModal<TFrmRecList>([](TFrmRecList* dialog) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == "&Ok") b->click();
    });
    EXPECT_FALSE(ShowEmployeeList(dm, nullptr));  // Ok without a highlighted line
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(EmployeeListTest, TheDialogHeightFollowsTheRecordCount) {
    for (int count : {2, 3, 7, 10, 40}) {
        std::vector<RecIndexData> index(count, RecIndexData{"Name\tFirst", 0});
        TFrmRecList dialog(index);
        const RecListGeometry g = RecListGeometryFor(count);
        EXPECT_EQ(dialog.height(), g.dialogHeight - 30) << count;
        EXPECT_EQ(dialog.List()->height(), g.listHeight) << count;
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            EXPECT_EQ(b->y(), g.buttonsTop) << count;
    }
}

}  // namespace
}  // namespace ww
