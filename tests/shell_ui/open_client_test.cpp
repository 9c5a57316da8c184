#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "calc/ui/company_form.h"
#include "shell/settings_store.h"
#include "shell/ui/main_window.h"
#include "store/data_module.h"
#include "support/modal_walk.h"
#include "support/scripted_messages.h"
#include "shell_ui_test.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

class OpenClientTest : public test::ShellUiTest {
protected:
    // A New Jersey client whose company record lacks only its four-character ID when not
    // `complete`, with `wageBase` as the NJ unemployment wage base.
    std::string WriteClient(const std::string& name, bool complete, double wageBase) {
        TFrmDataModule dm(folders);
        EXPECT_TRUE(dm.NewClient(name));
        CompanyRec& c = dm.Company;
        c.Address = "12 Ferry Street";
        c.City = "Newark";
        c.State = "NJ";
        c.ZipCode = "07105";
        c.PhoneNumber = "973-555-0134";
        c.FederalID = "22-7654321";
        c.FourCharID = complete ? "FERY" : "";
        c.CurrentState = 33;
        c.UnempMaxWage(33) = wageBase;
        c.StateID(33) = "227654321/000";
        dm.RSCompany.PostRec();
        EXPECT_EQ(dm.CompanyRecordComplete(), complete);
        dm.CloseClient();
        return (folders.data / (name + ".P20")).string();
    }
};

// Which company screens follow opening a client: "R" for the one that asks for a complete
// record, "W" for the one that asks for the unemployment wage base. The user completes the
// record in the first and leaves the wage base as it is.
TEST_F(OpenClientTest, CompanyScreenFollowsAnIncompleteRecordOrAMissingWageBase) {
    struct Case {
        bool complete;
        double wageBase;
        bool fromRecentList;
        const char* screens;
    } const cases[] = {
        {false, 35300, false, "R"},  {false, 35300, true, "R"},
        {true, 0, false, "W"},       {true, 0, true, ""},
        {false, 0, false, "RW"},     {false, 0, true, "R"},
        {true, 35300, false, ""},    {true, 35300, true, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Ferry Works " + std::to_string(++n);
        SCOPED_TRACE(name + (c.fromRecentList ? " from the recent list" : " by Open") +
                     ", expecting \"" + c.screens + "\"");
        const std::string path = WriteClient(name, c.complete, c.wageBase);
        messages.Clear();
        MemorySettingsStore settings;
        settings.WriteBool("Splash", "Display", false);
        settings.Write("RecentFiles", "0", path);
        TFrmMain window(settings, folders);
        window.Start(QString());
        window.show();
        const QString caption = QStringLiteral("Wagewright Version 2020.11 - %1")
                                    .arg(QString::fromStdString(name));

        test::ModalWalk walk;
        if (!c.fromRecentList) {
            walk.Then<QFileDialog>("the open dialog", [&path](QFileDialog* d) {
                EXPECT_EQ(d->windowTitle(), "Open Ledgrin File");
                auto* fileName = d->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(fileName, nullptr);
                fileName->setText(QString::fromStdString(path));
                static_cast<QDialog*>(d)->accept();  // protected in QFileDialog, public in QDialog
            });
        }
        for (const char* screen = c.screens; *screen; ++screen) {
            const bool wageBaseScreen = *screen == 'W';
            walk.Then<TFrmCompany>("the company screen", [&, wageBaseScreen](TFrmCompany* form) {
                if (wageBaseScreen) {
                    EXPECT_EQ(window.windowTitle(), caption) << "the window shows the client";
                }
                auto* id = form->findChild<QLineEdit*>("FourCharID");
                ASSERT_NE(id, nullptr);
                if (id->text().isEmpty()) {
                    id->setFocus();
                    QTest::keyClicks(id, "FERY");
                }
                QTest::mouseClick(form->findChild<QPushButton*>("BtnClose"), Qt::LeftButton);
            });
        }
        walk.Run([&] {
            window.findChild<QAction*>(c.fromRecentList ? "MnuRecent0" : "MnuOpen")->trigger();
        });

        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        ASSERT_TRUE(window.Data().ClientOpen);
        EXPECT_EQ(window.Data().ClientFileName, path);
        EXPECT_TRUE(window.Data().CompanyRecordComplete());
        EXPECT_EQ(window.windowTitle(), caption);
        EXPECT_TRUE(window.Command("MnuClose")->isEnabled());
        window.close();
    }
}

}  // namespace
}  // namespace ww
