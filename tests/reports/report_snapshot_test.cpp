#include "reports/output/report_snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/errors.h"
#include "support/file_bytes.h"
#include "support/sample_report.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Rewrites the header's CRC so that a change to the body reaches the body checks.
void Reseal(std::string& bytes) {
    PutU32(bytes, 16, Crc32(std::string_view(bytes).substr(20)));
}

std::string ErrorOf(std::string_view bytes) {
    try {
        DocumentFromSnapshot(bytes, "report.ndr");
    } catch (const WwError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(ReportSnapshot, SavedAndReopenedShowsTheSamePages) {
    test::TempDir dir;
    ReportDocument original = test::SampleReport();
    original.SetOrientation(Orientation::Landscape);
    SaveSnapshot(original, dir / "a.ndr");
    const ReportDocument reopened = LoadSnapshot(dir / "a.ndr");
    EXPECT_EQ(reopened, original);
    EXPECT_EQ(reopened.PageCount(), 3);
    EXPECT_TRUE(reopened.PageOps(1)[3].macros);
    EXPECT_EQ(reopened.GetOrientation(), Orientation::Landscape);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.ndr.tmp"));
}

TEST(ReportSnapshot, RefusesForeignNewerAndDamagedFiles) {
    const std::string good = SnapshotBytes(test::SampleReport());
    std::string newer = good;
    PutU32(newer, 8, kSnapshotVersion + 1);
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x40;
    std::string longer = good + "x";

    const std::string notSnapshot =
        "Unable to open the report~report.ndr~The file is not a report snapshot.";
    const std::string damaged = "Unable to open the report~report.ndr~The snapshot is damaged.";
    EXPECT_EQ(ErrorOf(""), notSnapshot);
    EXPECT_EQ(ErrorOf("%PDF-1.4 something else entirely"), notSnapshot);
    EXPECT_EQ(ErrorOf(newer),
              "Unable to open the report~report.ndr~The snapshot was saved by a newer version "
              "of the program.");
    EXPECT_EQ(ErrorOf(flipped), damaged);
    EXPECT_EQ(ErrorOf(longer), damaged);
    for (std::size_t n = 0; n < good.size(); ++n)
        ASSERT_NE(ErrorOf(good.substr(0, n)), "accepted") << "cut to " << n << " bytes";
}

// Damage that keeps a valid checksum (a file written by faulty software) must still be caught
// by the checks on the body itself.
TEST(ReportSnapshot, RefusesResealedBodiesWithForgedCountsAndIndexes) {
    ReportDocument d;
    d.SetFont("Arial", 10);
    d.PrintLeft("abc", 1, 1);
    const std::string good = SnapshotBytes(d);
    // Body offsets: paper 0-15, orientation 16, font count 17, family length 21, "Arial" 25,
    // size 30, flags 38, pen count 39, text length 43, text 47, page count 50, start 54,
    // op count 58, op 62: kind, align, paint, pad, style 66, fill 70, coordinates 74-105,
    // text offset 106, text length 110.
    const std::size_t body = 20;
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"font count", 17, 0x7FFFFFFF},  {"family length", 21, 1000},
        {"text length", 43, 0xFFFFFFFF}, {"page count", 50, 0x40000000},
        {"first page start", 54, 1},     {"op count", 58, 2},
        {"font index", 66, 1},           {"fill colour", 70, 0x01000000},
        {"text offset", 106, 2},         {"text length of op", 110, 4},
        {"orientation", 16, 7},          {"op kind", 62, 9},
    };
    ASSERT_EQ(ErrorOf(good), "accepted");
    for (const Case& c : cases) {
        std::string bytes = good;
        if (c.at == 16 || c.at == 62)
            bytes[body + c.at] = static_cast<char>(c.value);
        else
            PutU32(bytes, body + c.at, c.value);
        Reseal(bytes);
        EXPECT_EQ(ErrorOf(bytes), "Unable to open the report~report.ndr~The snapshot is damaged.")
            << c.what;
    }
    std::string nanSize = good;
    PutU32(nanSize, body + 30, 0);
    PutU32(nanSize, body + 34, 0x7FF80000);
    Reseal(nanSize);
    EXPECT_NE(ErrorOf(nanSize), "accepted");
}

TEST(ReportSnapshot, FailedSaveLeavesTheOldFileAndLoadNamesTheFile) {
    test::TempDir dir;
    SaveSnapshot(test::SampleReport(), dir / "keep.ndr");
    const std::string before = test::ReadFileBytes(dir / "keep.ndr");
    std::filesystem::create_directory(dir / "keep.ndr.tmp");  // the save cannot write beside it
    EXPECT_THROW(SaveSnapshot(ReportDocument(), dir / "keep.ndr"), WwError);
    EXPECT_EQ(test::ReadFileBytes(dir / "keep.ndr"), before);

    try {
        LoadSnapshot(dir / "missing.ndr");
        FAIL() << "a missing file was opened";
    } catch (const WwError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to open the report~" +
                                             (dir / "missing.ndr").string() +
                                             "~No such file or directory");
    }
}

}  // namespace
}  // namespace ww
