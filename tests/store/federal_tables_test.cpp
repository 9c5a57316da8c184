#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/errors.h"
#include "raw_bytes.h"
#include "store/federal_rec.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ImageOf;

Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

FederalRec Tables2020() {
    FederalRec fed{};
    fed.SWagesOver(2) = 3800;
    fed.STaxRate(2) = 10;
    fed.HOHTaxAmount(7) = 159101.5;
    fed.FICARate = 6.2;
    fed.MaxFICAWages = 137700;
    fed.MaxFICATax = 8537.40;
    fed.MedExclWages = 200000;
    return fed;
}

// The message names the system's reason for the failure.
template <typename Action>
void ExpectFailureNaming(Action action, int err) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const ERecordSetException& e) {
        EXPECT_NE(std::string(e.what()).find(std::strerror(err)), std::string::npos) << e.what();
    }
}

TEST(FederalTables, MissingFileIsCreatedAsOneClearedRecord) {
    test::TempDir dir;
    FederalRec fed = Tables2020();
    LoadFederalTables(dir.Path(), fed);

    EXPECT_EQ(FileBytes(dir / "LEDGRIN.FTT"), Bytes(760, 0));
    EXPECT_EQ(ImageOf(fed), Bytes(760, 0));
}

TEST(FederalTables, SavedTablesLoadBackUnchanged) {
    test::TempDir dir;
    FederalRec fed{};
    LoadFederalTables(dir.Path(), fed);
    SaveFederalTables(dir.Path(), Tables2020());

    EXPECT_EQ(FileBytes(dir / "LEDGRIN.FTT"), ImageOf(Tables2020()));
    FederalRec loaded{};
    LoadFederalTables(dir.Path(), loaded);
    EXPECT_EQ(ImageOf(loaded), ImageOf(Tables2020()));
}

TEST(FederalTables, SaveLeavesTheRecordAsTheOnlyContent) {
    test::TempDir dir;
    WriteFile(dir / "LEDGRIN.FTT", Bytes(900, 0x11));
    SaveFederalTables(dir.Path(), Tables2020());
    EXPECT_EQ(FileBytes(dir / "LEDGRIN.FTT"), ImageOf(Tables2020()));
}

TEST(FederalTables, SaveNeedsAnExistingFile) {
    test::TempDir dir;
    ExpectFailureNaming([&] { SaveFederalTables(dir.Path(), Tables2020()); }, ENOENT);
    EXPECT_FALSE(fs::exists(dir / "LEDGRIN.FTT"));
}

TEST(FederalTables, FailedWriteIsReported) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    test::TempDir dir;
    fs::create_symlink("/dev/full", dir / "LEDGRIN.FTT");
    ExpectFailureNaming([&] { SaveFederalTables(dir.Path(), Tables2020()); }, ENOSPC);
}

TEST(FederalTables, FailedLoadKeepsTheWorkingRecord) {
    test::TempDir dir;
    FederalRec fed = Tables2020();

    ExpectFailureNaming([&] { LoadFederalTables(dir / "no such folder", fed); }, ENOENT);
    EXPECT_EQ(ImageOf(fed), ImageOf(Tables2020()));

    WriteFile(dir / "LEDGRIN.FTT", Bytes(759, 0));
    EXPECT_THROW(LoadFederalTables(dir.Path(), fed), ERecordSetException) << "a short file";
    EXPECT_EQ(ImageOf(fed), ImageOf(Tables2020()));
}

}  // namespace
}  // namespace ww
