#include "platform/ini_settings_store.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ww {
namespace {

TEST(IniSettingsStore, KeepsKeysAndValuesAcrossInstances) {
    test::TempDir dir;
    const std::string file = (dir / "Ledgrin.ini").string();
    {
        IniSettingsStore s(file);
        EXPECT_FALSE(s.KeyExists("RecentFiles"));
        s.Write("RecentFiles", "0", "/data/A & B.P20");
        s.WriteBool("Splash", "Display", true);
        s.Write("Preparer", "PrepName", "Zoë Müller");
        s.Sync();
    }
    IniSettingsStore s(file);
    EXPECT_TRUE(s.KeyExists("RecentFiles"));
    EXPECT_FALSE(s.KeyExists("Scaling"));
    EXPECT_EQ(s.ReadString("RecentFiles", "0"), "/data/A & B.P20");
    EXPECT_FALSE(s.Read("RecentFiles", "1").has_value());
    EXPECT_TRUE(s.ReadBool("Splash", "Display", false));
    EXPECT_EQ(s.ReadString("Preparer", "PrepName"), "Zoë Müller");
}

}  // namespace
}  // namespace ww
