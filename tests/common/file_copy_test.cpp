#include "common/file_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/errors.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

const std::string kPrefix = "The following error occured during the copy file process:~";

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// Bytes of every value, longer than one read buffer.
std::string BinaryContent(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245 + 12345;
        c = static_cast<char>(x >> 16);
    }
    return bytes;
}

// Runs the copy expecting it to fail; gives the exception's text.
std::string FailedCopyMessage(const fs::path& from, const fs::path& to) {
    try {
        CopyFileOver(from, to);
    } catch (const ECopyFileException& e) {
        return e.what();
    }
    ADD_FAILURE() << "no ECopyFileException";
    return {};
}

class CopyFileOverTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path source = dir / "CLIENT.P20";
    fs::path target = dir / "Backup" / "CLIENT.P20";

    void SetUp() override { fs::create_directory(dir / "Backup"); }
};

TEST_F(CopyFileOverTest, CreatesTheTargetWithTheSourcesBytesAndMode) {
    const std::string content = BinaryContent(200 * 1024 + 7);
    WriteFile(source, content);
    ::chmod(source.c_str(), 0640);

    CopyFileOver(source, target);

    EXPECT_EQ(ReadFile(target), content);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(dir / "Backup"), std::set<std::string>{"CLIENT.P20"});
}

TEST_F(CopyFileOverTest, ReplacesALargerTargetExactly) {
    WriteFile(source, "short");
    WriteFile(target, std::string(100000, 'x'));

    CopyFileOver(source, target);

    EXPECT_EQ(ReadFile(target), "short");
    EXPECT_EQ(Names(dir / "Backup"), std::set<std::string>{"CLIENT.P20"});
}

TEST_F(CopyFileOverTest, CopiesAnEmptyFile) {
    WriteFile(source, "");
    WriteFile(target, "old");
    CopyFileOver(source, target);
    EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(CopyFileOverTest, MissingSourceLeavesTheTargetAlone) {
    WriteFile(target, "previous");

    EXPECT_EQ(FailedCopyMessage(dir / "MISSING.P20", target), kPrefix + std::strerror(ENOENT));
    EXPECT_EQ(ReadFile(target), "previous");
    EXPECT_EQ(Names(dir / "Backup"), std::set<std::string>{"CLIENT.P20"});
}

TEST_F(CopyFileOverTest, MissingTargetFolderFails) {
    WriteFile(source, "data");

    EXPECT_EQ(FailedCopyMessage(source, dir / "NoSuchFolder" / "CLIENT.P20"),
              kPrefix + std::strerror(ENOENT));
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"Backup", "CLIENT.P20"}));
}

// Failures after the temporary file exists: reading a folder as the source, renaming over a
// folder as the target. The temporary file must be gone and the target unchanged.
TEST_F(CopyFileOverTest, FailureAfterTheTemporaryFileRemovesIt) {
    WriteFile(target, "previous");
    EXPECT_EQ(FailedCopyMessage(dir / "Backup", target), kPrefix + std::strerror(EISDIR));
    EXPECT_EQ(ReadFile(target), "previous");
    EXPECT_EQ(Names(dir / "Backup"), std::set<std::string>{"CLIENT.P20"});

    WriteFile(source, "data");
    const fs::path folderTarget = dir / "Backup" / "Folder";
    fs::create_directory(folderTarget);
    EXPECT_EQ(FailedCopyMessage(source, folderTarget), kPrefix + std::strerror(EISDIR));
    EXPECT_TRUE(fs::is_directory(folderTarget));
    EXPECT_EQ(Names(dir / "Backup"), (std::set<std::string>{"CLIENT.P20", "Folder"}));
}

}  // namespace
}  // namespace ww
