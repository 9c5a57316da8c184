#include <QPushButton>
#include <QToolButton>

#include "calc/ui/company_form.h"
#include "calc/ui/employee_form.h"
#include "controls/rs_navigator.h"
#include "sample_client_test.h"
#include "shell/shell_settings.h"

namespace ww::test {
namespace {

// The shipped sample client as a new user meets it: the company screen and every employee
// pass the screens' own checks, so Next and Close are never refused.
using SampleClientScreensTest = SampleClientTest;

TEST_F(SampleClientScreensTest, CompanyAndEveryEmployeePassTheScreensChecks) {
    ASSERT_TRUE(dm->IsSampleClient());
    ShellSettings shell;
    {
        TFrmCompany company(*dm, shell, false);
        ShowActive(company);
        QTest::mouseClick(company.findChild<QPushButton*>("BtnClose"), Qt::LeftButton);
        EXPECT_FALSE(company.isVisible());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }

    const int count = dm->RSEmployee.RecordCount();
    ASSERT_EQ(count, 5);
    dm->RSEmployee.FirstRec();
    TFrmEmployee screen(*dm, 100);
    ShowActive(screen);
    std::vector<std::string> seen{dm->Employee.FullName.Str()};
    for (int i = 1; i < count; ++i) {
        QTest::mouseClick(screen.Navigator()->Button(nbNext), Qt::LeftButton);
        seen.push_back(dm->Employee.FullName.Str());
        EXPECT_EQ(dm->RSEmployee.CurrentRecord(), i + 1) << "Next refused on " << seen[i - 1];
    }
    QTest::mouseClick(screen.findChild<QPushButton*>("BtnClose"), Qt::LeftButton);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(seen.back(), "Jan Kowalski");
}

}  // namespace
}  // namespace ww::test
