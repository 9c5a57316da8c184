#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <string>
#include <vector>

#include "shell/settings_store.h"
#include "shell/ui/main_window.h"
#include "shell_ui_test.h"
#include "store/client_password.h"
#include "store/data_module.h"
#include "support/modal_walk.h"

namespace ww {
namespace {

// Opening a protected client in the desktop program asks for its password.
class PasswordOpenTest : public test::ShellUiTest {
protected:
    std::string path = (folders.data / "Locked Works.P20").string();
    MemorySettingsStore settings;

    void SetUp() override {
        settings.WriteBool("Splash", "Display", false);
        TFrmDataModule dm(folders);
        ASSERT_TRUE(dm.NewClient("Locked Works"));
        // Complete, so that opening shows no company screen.
        CompanyRec& c = dm.Company;
        c.Address = "12 Ferry Street";
        c.City = "Newark";
        c.State = "NJ";
        c.ZipCode = "07105";
        c.PhoneNumber = "973-555-0134";
        c.FederalID = "22-7654321";
        c.FourCharID = "LOCK";
        c.CurrentState = 33;
        c.UnempMaxWage(33) = 35300;
        c.StateID(33) = "227654321/000";
        SetClientPassword(c, "Secret9x");
        dm.RSCompany.PostRec();
        dm.CloseClient();
        messages.Clear();
    }

    // The user types `entry` into the password prompt and presses OK (Cancel for none).
    static void Answer(test::ModalWalk& walk, const char* entry) {
        walk.Then<QInputDialog>("the password prompt", [entry](QInputDialog* d) {
            EXPECT_EQ(d->windowTitle(), "Locked Works.C20");
            EXPECT_EQ(d->labelText(), "Enter File Password");
            auto* field = d->findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->echoMode(), QLineEdit::Password);
            if (entry) {
                d->setTextValue(entry);
                d->accept();
            } else {
                d->reject();
            }
        });
    }
};

TEST_F(PasswordOpenTest, OpenAsksUpToThreeTimes) {
    struct Case {
        std::vector<const char*> entries;  // nullptr: Cancel
        bool opens;
        int incorrect;
    } const cases[] = {
        {{"secret9x", "Secret9x"}, true, 1},
        {{"one", "two", "three"}, false, 3},
        {{nullptr}, false, 0},
    };
    for (const Case& c : cases) {
        messages.Clear();
        TFrmMain window(settings, folders);
        window.Start(QString());
        window.show();
        test::ModalWalk walk;
        walk.Then<QFileDialog>("the open dialog", [this](QFileDialog* d) {
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
            static_cast<QDialog*>(d)->accept();
        });
        for (const char* entry : c.entries) Answer(walk, entry);
        walk.Run([&] { window.findChild<QAction*>("MnuOpen")->trigger(); });

        EXPECT_EQ(window.Data().ClientOpen, c.opens) << c.entries.size();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(c.incorrect, "Incorrect Password"));
        EXPECT_EQ(window.Command("MnuClose")->isEnabled(), c.opens);
        window.close();
    }
}

TEST_F(PasswordOpenTest, AClientNamedAtStartAsksToo) {
    TFrmMain window(settings, folders);
    test::ModalWalk walk;
    Answer(walk, "Secret9x");
    walk.Run([&] { window.Start(QString::fromStdString(path)); });
    EXPECT_TRUE(window.Data().ClientOpen);
    EXPECT_EQ(window.Data().ClientFileName, path);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    window.close();
}

}  // namespace
}  // namespace ww
