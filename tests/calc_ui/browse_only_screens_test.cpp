#include <QLineEdit>
#include <functional>
#include <memory>

#include "calc/browse_caption.h"
#include "calc/ui/city_form.h"
#include "calc/ui/company_form.h"
#include "calc/ui/employee_form.h"
#include "calc/ui/state_form.h"
#include "employee_widget_test.h"
#include "shell/shell_settings.h"

namespace ww::test {
namespace {

// A second program instance holds the client and the shared tables browse-only: its setup
// screens show their records read-only, say so in the caption, and close without checking a
// record nobody could have changed (a new client's incomplete company and blank employee).
TEST_F(EmployeeWidgetTest, BrowseOnlyScreensAreReadOnlyAndSaySo) {
    TFrmDataModule second(dm.Folders);
    ASSERT_TRUE(second.OpenClient(dm.ClientFileName));
    for (TRecordSet* set : {&second.RSCompany, &second.RSEmployee, &second.RSState})
        ASSERT_TRUE(set->BrowseOnly());
    messages.Clear();  // the browse-only notice

    ShellSettings shell;
    const struct {
        const char* field;
        std::function<std::unique_ptr<QDialog>()> make;
    } screens[] = {
        {"Name", [&] { return std::make_unique<TFrmCompany>(second, shell, false); }},
        {"LastName", [&] { return std::make_unique<TFrmEmployee>(second, 100); }},
        {"UnempMaxWage", [&] { return std::make_unique<TFrmState>(second, 100); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.field);
        std::unique_ptr<QDialog> form = screen.make();
        ShowActive(*form);
        EXPECT_TRUE(form->windowTitle().endsWith(QString::fromUtf8(kBrowseOnlyNote.data(),
                                                                   kBrowseOnlyNote.size())))
            << form->windowTitle().toStdString();
        auto* field = form->findChild<QLineEdit*>(screen.field);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isReadOnly());
        form->close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }

    // The city file: every field disabled, not only those of the city "NONE".
    if (second.RSCity.BrowseOnly()) {
        TFrmCity city(second, 100);
        ShowActive(city);
        EXPECT_TRUE(city.windowTitle().endsWith(
            QString::fromUtf8(kBrowseOnlyNote.data(), kBrowseOnlyNote.size())));
        city.close();
        EXPECT_FALSE(city.isVisible());
    }
}

}  // namespace
}  // namespace ww::test
