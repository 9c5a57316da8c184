#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "calc/ui/company_form.h"
#include "calc/ui/employee_form.h"
#include "controls/rs_navigator.h"
#include "controls/widget_test.h"
#include "shell/program_home.h"
#include "shell/shared_data.h"
#include "shell/shell_settings.h"
#include "store/data_module.h"
#include "support/temp_dir.h"

namespace ww::test {
namespace {
namespace fs = std::filesystem;

// The shipped sample client as a new user meets it: the company screen and every employee
// pass the screens' own checks, so Next and Close are never refused.
class SampleClientScreensTest : public WidgetTest {
protected:
    TempDir dir;
    ProgramFolders folders = PrepareProgramFolders(dir.Path());
    std::unique_ptr<TFrmDataModule> dm;

    void SetUp() override {
        InstallSharedData(fs::path(WW_SAMPLE_DIR).parent_path(), folders);
        dm = std::make_unique<TFrmDataModule>(folders);
        ASSERT_TRUE(dm->OpenClient(folders.SampleClientName().string()));
        ASSERT_TRUE(dm->IsSampleClient());
    }
};

TEST_F(SampleClientScreensTest, CompanyAndEveryEmployeePassTheScreensChecks) {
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
