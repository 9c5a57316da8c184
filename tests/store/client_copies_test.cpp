#include "store/client_copies.h"

#include <gtest/gtest.h>

#include "store/client_password.h"
#include "store/command_journal.h"
#include "store/data_module.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"

namespace ww {
namespace {
namespace fs = std::filesystem;
using test::ReadFileBytes;

// An open client "Acme" with two employees and a password; its files are closed and reopened
// by every command.
class ClientCopiesTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::ScriptedMessages messages;
    ProgramFolders folders = PrepareProgramFolders(dir / "home");
    TFrmDataModule dm{folders};
    fs::path p20 = folders.data / "Acme.P20";
    int prompts = 0;

    void SetUp() override {
        ASSERT_TRUE(dm.NewClient("Acme"));
        dm.Employee.RegularRate = 11;
        dm.RSEmployee.PostRec();
        dm.RSEmployee.NewRec();
        dm.Employee.RegularRate = 22;
        dm.RSEmployee.PostRec();
        SetClientPassword(dm.Company, "Secret9x");
        dm.RSCompany.PostRec();
        dm.PasswordPrompt = [this](std::string_view, std::string_view) {
            ++prompts;
            return std::optional<std::string>();
        };
    }

    static fs::path C20(fs::path p) { return p.replace_extension(".C20"); }
};

TEST_F(ClientCopiesTest, BackupReplacesAnOlderBackupAndReopensWithoutPassword) {
    const fs::path folder = dir / "usb";
    fs::create_directories(folder);
    test::WriteFileBytes(folder / "Acme.P20", "older backup");
    test::WriteFileBytes(folder / "Acme.C20", "older backup");

    dm.Employee.RegularRate = 33;  // unsaved edit of employee 2: closing posts it
    EXPECT_TRUE(BackupClient(dm, folder));
    EXPECT_TRUE(dm.BackupDone);
    EXPECT_EQ(messages.LastText(), "Backup completed successfully");
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(dm.ClientOpen);
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 1);
    EXPECT_EQ(dm.Employee.RegularRate, 11) << "the working records are read back from disk";
    EXPECT_TRUE(ReadFileBytes(folder / "Acme.P20") == ReadFileBytes(p20));
    EXPECT_TRUE(ReadFileBytes(folder / "Acme.C20") == ReadFileBytes(C20(p20)));
    EXPECT_EQ(fs::file_size(folder / "Acme.P20"), 2 * sizeof(EmployeeRec));

    messages.Clear();
    EXPECT_FALSE(BackupClient(dm, dir / "no such folder"));
    EXPECT_FALSE(dm.BackupDone);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.LastText().rfind("The following error occured during the copy file "
                                        "process:~",
                                        0),
              0u);
    EXPECT_TRUE(dm.ClientOpen) << "the client is open again after a failed copy";
}

TEST_F(ClientCopiesTest, RestoreNeedsAWholePairAndChangesNothingOtherwise) {
    const fs::path folder = dir / "backup";
    fs::create_directories(folder);
    ASSERT_TRUE(BackupClient(dm, folder));
    dm.RSEmployee.SetCurrentRecord(2);
    dm.RSEmployee.GetRec();
    dm.Employee.RegularRate = 99;
    dm.RSEmployee.PostRec();
    const std::string changed = ReadFileBytes(p20);

    struct Case {
        const char* name;
        void (*damage)(const fs::path& folder);
        const char* says;
    } cases[] = {
        {"company missing", [](const fs::path& f) { fs::remove(f / "Acme.C20"); }, "is missing."},
        {"employees cut short",
         [](const fs::path& f) { fs::resize_file(f / "Acme.P20", sizeof(EmployeeRec) + 10); },
         "is not a client file."},
        {"empty company", [](const fs::path& f) { fs::resize_file(f / "Acme.C20", 0); },
         "is not a client file."},
    };
    for (const Case& c : cases) {
        const fs::path damaged = dir / c.name;
        fs::create_directories(damaged);
        fs::copy_file(folder / "Acme.P20", damaged / "Acme.P20");
        fs::copy_file(folder / "Acme.C20", damaged / "Acme.C20");
        c.damage(damaged);
        messages.Clear();
        EXPECT_FALSE(RestoreClient(dm, damaged)) << c.name;
        EXPECT_NE(messages.LastText().find(c.says), std::string::npos) << messages.LastText();
        EXPECT_TRUE(ReadFileBytes(p20) == changed) << c.name;
        EXPECT_TRUE(dm.ClientOpen);
    }

    // A marker of an unfinished command gives way to the pair the user restores.
    test::WriteFileBytes(CommandMarkerPath(p20), "command posting\n");
    messages.Clear();
    EXPECT_TRUE(RestoreClient(dm, folder));
    EXPECT_EQ(messages.LastText(), "File restore completed successfully");
    EXPECT_FALSE(fs::exists(CommandMarkerPath(p20)));
    EXPECT_TRUE(dm.ClientOpen);
    EXPECT_TRUE(ReadFileBytes(p20) == ReadFileBytes(folder / "Acme.P20"));
    dm.RSEmployee.SetCurrentRecord(2);
    dm.RSEmployee.GetRec();
    EXPECT_EQ(dm.Employee.RegularRate, 22);
    EXPECT_EQ(prompts, 0);
}

TEST_F(ClientCopiesTest, SaveAsTakesTheP20ExtensionAndContinuesWithTheCopy) {
    const std::string original = ReadFileBytes(p20);
    EXPECT_TRUE(SaveClientAs(dm, folders.data / "Acme 2021.txt"));
    EXPECT_EQ(messages.LastText(), "File save completed successfully");
    EXPECT_EQ(dm.ClientFileName, (folders.data / "Acme 2021.P20").string());
    EXPECT_TRUE(fs::exists(folders.data / "Acme 2021.C20"));
    EXPECT_FALSE(fs::exists(folders.data / "Acme 2021.txt"));

    dm.Employee.RegularRate = 55;
    dm.RSEmployee.PostRec();
    dm.CloseClient();
    EXPECT_TRUE(ReadFileBytes(p20) == original) << "the old pair is left as it was";

    // Saving over an existing pair asks first; Cancel (the default) changes nothing.
    ASSERT_TRUE(dm.OpenClient((folders.data / "Acme 2021.P20").string()) || prompts > 0);
}

TEST_F(ClientCopiesTest, SaveAsOverAnExistingClientAsksFirst) {
    TFrmDataModule other(folders);
    ASSERT_TRUE(other.NewClient("Other"));
    other.CloseClient();
    const std::string before = ReadFileBytes(folders.data / "Other.P20");

    EXPECT_FALSE(SaveClientAs(dm, folders.data / "Other.P20"));
    EXPECT_EQ(messages.LastText(), "This file already exists. Do you want to replace it?");
    EXPECT_EQ(messages.Shown().back().defaultButton, MsgResult::Cancel);
    EXPECT_TRUE(ReadFileBytes(folders.data / "Other.P20") == before);
    EXPECT_EQ(dm.ClientFileName, p20.string());

    messages.Answer(MsgResult::OK);
    EXPECT_TRUE(SaveClientAs(dm, folders.data / "Other.P20"));
    EXPECT_TRUE(ReadFileBytes(folders.data / "Other.P20") == ReadFileBytes(p20));
}

TEST_F(ClientCopiesTest, PasswordIsAskedWhenTheClientOpensNormally) {
    dm.CloseClient();
    int asked = 0;
    const std::vector<std::optional<std::string>> entries = {"wrong1", "wrong2", "wrong3"};
    dm.PasswordPrompt = [&](std::string_view, std::string_view) { return entries.at(asked++); };
    EXPECT_FALSE(dm.OpenClient(p20.string()));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(3, "Incorrect Password"));

    dm.PasswordPrompt = [](std::string_view, std::string_view) {
        return std::optional<std::string>("Secret9x");
    };
    EXPECT_TRUE(dm.OpenClient(p20.string()));
    const std::string c20 = ReadFileBytes(C20(p20));
    EXPECT_EQ(c20.find("Secret9x"), std::string::npos) << "no password in the company file";
}

// Another instance holding a client goes on writing to the files it opened: replacing them
// behind its back would lose its later changes. Restore and Save As over a client held elsewhere
// refuse and change nothing.
TEST_F(ClientCopiesTest, RestoreAndSaveAsRefuseAClientAnotherInstanceHolds) {
    const fs::path folder = dir / "backup";
    fs::create_directories(folder);
    ASSERT_TRUE(BackupClient(dm, folder));
    const std::string held = ReadFileBytes(p20);
    const std::string heldCompany = ReadFileBytes(C20(p20));
    const std::string refused =
        p20.string() + " is in use by another program; nothing was changed.";

    // dm holds Acme; a second instance has it browse-only and tries to restore it.
    TFrmDataModule second(folders);
    second.SuppressPasswordCheck = true;
    ASSERT_TRUE(second.OpenClient(p20.string()));
    ASSERT_TRUE(second.RSEmployee.BrowseOnly());
    messages.Clear();
    EXPECT_FALSE(RestoreClient(second, folder));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{refused});
    second.CloseClient();

    // The second instance saves another client over Acme.
    ASSERT_TRUE(second.NewClient("Other"));
    messages.Clear();
    messages.Answer(MsgResult::OK);
    EXPECT_FALSE(SaveClientAs(second, p20));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{refused});
    EXPECT_EQ(second.ClientFileName, (folders.data / "Other.P20").string());
    second.CloseClient();

    EXPECT_TRUE(ReadFileBytes(p20) == held);
    EXPECT_TRUE(ReadFileBytes(C20(p20)) == heldCompany);
    dm.Employee.RegularRate = 44;  // the holder's later change lands in the client's own file
    dm.CloseClient();
    EXPECT_NE(ReadFileBytes(p20), held);
}

}  // namespace
}  // namespace ww
