#include "platform/version_check.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrl>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

TEST(VersionCheck, ComparesDottedNumbers) {
    EXPECT_LT(CompareVersions("2020.11", "2020.12"), 0);
    EXPECT_GT(CompareVersions("2021.1", "2020.12"), 0);
    EXPECT_EQ(CompareVersions("2020.11", "2020.11.0"), 0);
}

TEST(VersionCheck, TellsWithoutDownloadingAnything) {
    int argc = 1;
    char name[] = "version-check-test";
    char* argv[] = {name, nullptr};
    QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);

    test::TempDir dir;
    const auto urlOf = [&dir](const char* file) {
        return QUrl::fromLocalFile(QString::fromStdString((dir / file).string())).toString().toStdString();
    };
    test::WriteFileBytes(dir / "newer.txt", "2020.12\nrelease notes\n");
    test::WriteFileBytes(dir / "same.txt", "2020.11\n");
    test::WriteFileBytes(dir / "junk.txt", "<html>");

    EXPECT_EQ(CheckForNewerVersion(urlOf("newer.txt"), "2020.11"),
              "A newer version of Wagewright, 2020.12, is available.~You have version 2020.11.");
    EXPECT_EQ(CheckForNewerVersion(urlOf("same.txt"), "2020.11"),
              "You have the newest version of Wagewright (2020.11).");
    EXPECT_EQ(CheckForNewerVersion(urlOf("junk.txt"), "2020.11").rfind("The update address did not name", 0), 0u);
    EXPECT_EQ(CheckForNewerVersion(urlOf("missing.txt"), "2020.11").rfind("Unable to check", 0), 0u);
    EXPECT_EQ(CheckForNewerVersion("", "2020.11"),
              "No update address is set. Ask your administrator or see Help.");
    EXPECT_EQ(CheckForNewerVersion("ftp://example.com/v", "2020.11").rfind("The update address is not valid", 0), 0u);
    delete app;
}

}  // namespace
}  // namespace ww
