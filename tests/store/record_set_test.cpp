#include "store/record_set.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "common/message.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using test::ScriptedMessages;
using test::TempDir;

constexpr int kSize = 32;

// Test files hold records whose bytes all equal the record's id.
std::string Records(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += std::string(kSize, static_cast<char>(id));
    return out;
}

std::vector<int> Ids(int count) {
    std::vector<int> ids(count);
    for (int i = 0; i < count; ++i) ids[i] = i + 1;
    return ids;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

int BufferId(const TRecordSet& rs) {
    return rs.RecordBuffer()[0];
}

// Logs every event of the set by name; reads log the id of the record read.
void LogEvents(TRecordSet& rs, std::vector<std::string>& log) {
    const auto logAs = [&log](std::string name) {
        return [&log, name](TRecordSet&) { log.push_back(name); };
    };
    rs.OnBeforeOpen = logAs("BeforeOpen");
    rs.OnCreateFile = logAs("CreateFile");
    rs.OnAfterOpen = logAs("AfterOpen");
    rs.OnAfterRead = [&log](TRecordSet& s) {
        log.push_back("AfterRead:" + std::to_string(BufferId(s)));
    };
    rs.OnBeforePost = logAs("BeforePost");
    rs.OnAfterPost = logAs("AfterPost");
    rs.OnBeforeNewRec = logAs("BeforeNewRec");
    rs.OnAfterNewRec = logAs("AfterNewRec");
    rs.OnBeforeDelete = logAs("BeforeDelete");
    rs.OnAfterDelete = logAs("AfterDelete");
    rs.OnBeforeClose = logAs("BeforeClose");
    rs.OnAfterClose = logAs("AfterClose");
}

// Records the busy notices into the same log as the events.
class BusyLog : public BusyHandler {
public:
    explicit BusyLog(std::vector<std::string>& log) : log_(log) { SetBusyHandler(this); }
    ~BusyLog() override { SetBusyHandler(nullptr); }
    void Begin(std::string_view) override { log_.push_back("Busy"); }
    void Progress(int, int) override {}
    void End() override { log_.push_back("Idle"); }

private:
    std::vector<std::string>& log_;
};

const std::string kInUseTail =
    " is already in use!~~The file has been opened in browse only mode. You will not be able to "
    "record any changes.";

class RecordSetTest : public ::testing::Test {
protected:
    RecordSetTest() { rs.FileName = file.string(); }

    // Writes records 1..count (plus any extra bytes) and opens the set on them.
    void OpenWith(int count, const std::string& extra = {}) {
        WriteBytes(file, Records(Ids(count)) + extra);
        rs.OpenRecSet();
        ASSERT_TRUE(rs.Active());
    }

    TempDir dir;
    fs::path file = dir / "EMP.P20";
    ScriptedMessages messages;
    std::vector<std::string> events;
    BusyLog busy{events};
    TRecordSet rs;
};

TEST_F(RecordSetTest, SetRecSizeIgnoresSmallAndSameValuesAndOtherwiseZeroesANewBuffer) {
    rs.RecordBuffer()[0] = 7;
    rs.SetRecSize(31);
    rs.SetRecSize(32);
    EXPECT_EQ(rs.RecSize(), 32);
    EXPECT_EQ(rs.RecordBuffer()[0], 7);

    rs.SetRecSize(736);
    EXPECT_EQ(rs.RecSize(), 736);
    EXPECT_TRUE(std::all_of(rs.RecordBuffer(), rs.RecordBuffer() + 736,
                            [](std::uint8_t b) { return b == 0; }));
}

TEST_F(RecordSetTest, AutoCreateWritesOneZeroRecordBeforeCreateFileAndAfterOpen) {
    rs.SetRecSize(760);
    LogEvents(rs, events);
    rs.OpenRecSet();

    ASSERT_TRUE(rs.Active());
    EXPECT_FALSE(rs.BrowseOnly());
    EXPECT_EQ(ReadBytes(file), std::string(760, '\0'));
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.CurrentRecord(), 1);
    EXPECT_EQ(rs.LastRecord(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeOpen", "CreateFile", "AfterOpen"}));
    EXPECT_EQ(rs.AppTitle, kAppTitle);
    EXPECT_EQ(rs.OpenErrCaption, kAppTitle);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(RecordSetTest, CreateFileHandlerPostOverwritesRecordOne) {
    rs.OnCreateFile = [](TRecordSet& s) {
        std::fill(s.RecordBuffer(), s.RecordBuffer() + s.RecSize(), 'c');
        s.PostRec();
    };
    rs.OpenRecSet();
    EXPECT_EQ(ReadBytes(file), std::string(kSize, 'c'));
}

TEST_F(RecordSetTest, OpenFailuresShowOpenErrTextAndLeaveTheSetClosed) {
    struct Case {
        const char* name;
        std::string fileName;
        bool autoCreate;
        std::string caption;
        std::string expectedCaption;
    };
    const Case cases[] = {
        {"blank name", "   ", true, "", std::string(kAppTitle)},
        {"missing without AutoCreate", (dir / "none.P20").string(), false, "",
         std::string(kAppTitle)},
        {"folder missing", (dir / "no" / "x.P20").string(), true, "Payroll", "Payroll"},
        {"a directory", dir.Path().string(), true, "", std::string(kAppTitle)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        std::vector<std::string> log;
        TRecordSet set;
        LogEvents(set, log);
        set.FileName = c.fileName;
        set.AutoCreate = c.autoCreate;
        set.OpenErrCaption = c.caption;
        set.OpenRecSet();

        EXPECT_FALSE(set.Active());
        EXPECT_EQ(log, std::vector<std::string>{"BeforeOpen"});
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.LastText(), "Unable to open database file");
        EXPECT_EQ(messages.Shown()[0].caption, c.expectedCaption);
        EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    }
    EXPECT_FALSE(fs::exists(dir / "none.P20"));
}

TEST_F(RecordSetTest, OpenExistingFileCountsWholeRecordsOnlyAndReadsNothing) {
    rs.RecordBuffer()[0] = 0xAB;
    LogEvents(rs, events);
    OpenWith(5, "0123456789");

    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.LastRecord(), 5);
    EXPECT_EQ(rs.CurrentRecord(), 1);
    EXPECT_EQ(BufferId(rs), 0xAB);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeOpen", "AfterOpen"}));
    EXPECT_EQ(fs::file_size(file), 5u * kSize + 10);
}

TEST_F(RecordSetTest, NavigationReadsTheRecordAndWrapsAtBothEnds) {
    OpenWith(5);
    struct Step {
        void (TRecordSet::*op)();
        int expected;
    };
    const Step steps[] = {
        {&TRecordSet::LastRec, 5},  {&TRecordSet::NextRec, 1},  {&TRecordSet::PriorRec, 5},
        {&TRecordSet::PriorRec, 4}, {&TRecordSet::FirstRec, 1}, {&TRecordSet::NextRec, 2},
    };
    int reads = 0;
    rs.OnAfterRead = [&reads](TRecordSet&) { ++reads; };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        (rs.*steps[i].op)();
        EXPECT_EQ(rs.CurrentRecord(), steps[i].expected);
        EXPECT_EQ(BufferId(rs), steps[i].expected);
        EXPECT_EQ(reads, static_cast<int>(i) + 1);
    }
}

TEST_F(RecordSetTest, WalkFromRootVisitsEveryRecordOnceAndPopReturns) {
    OpenWith(5);
    rs.SetCurrentRecord(3);
    rs.GetRec();
    std::vector<int> visited;
    rs.OnAfterRead = [&visited](TRecordSet& s) { visited.push_back(BufferId(s)); };

    rs.RootRec();
    EXPECT_EQ(rs.CurrentRecord(), 0);
    EXPECT_EQ(rs.PriorRecord(), 3);
    EXPECT_TRUE(visited.empty());
    const int count = rs.RecordCount();
    for (int i = 0; i < count; ++i) rs.NextRec();
    EXPECT_EQ(visited, Ids(5));

    rs.PopRec();
    EXPECT_EQ(rs.CurrentRecord(), 3);
    EXPECT_EQ(BufferId(rs), 3);

    // One slot, not a stack: the second push wins.
    rs.SetCurrentRecord(2);
    rs.PushRec();
    rs.SetCurrentRecord(4);
    rs.PushRec();
    rs.FirstRec();
    rs.PopRec();
    EXPECT_EQ(rs.CurrentRecord(), 4);
    EXPECT_EQ(BufferId(rs), 4);
}

TEST_F(RecordSetTest, ReadPartCopiesBytesOfTheRecordsAndLeavesTheSetAlone) {
    std::string bytes;
    for (int i = 0; i < 3 * kSize; ++i) bytes += static_cast<char>(i);
    WriteBytes(file, bytes);
    rs.OpenRecSet();
    rs.SetCurrentRecord(3);
    rs.GetRec();
    int reads = 0;
    rs.OnAfterRead = [&reads](TRecordSet&) { ++reads; };

    char part[4] = {};
    rs.ReadPart(2, kSize - 2, part, 2);
    EXPECT_EQ(std::string(part, 2), bytes.substr(2 * kSize - 2, 2));
    rs.ReadPart(1, 0, part, 4);
    EXPECT_EQ(std::string(part, 4), bytes.substr(0, 4));
    rs.ReadPart(1, kSize - 1, part, 2);  // runs on into the next record
    EXPECT_EQ(std::string(part, 2), bytes.substr(kSize - 1, 2));
    EXPECT_EQ(rs.CurrentRecord(), 3);
    EXPECT_EQ(BufferId(rs), 2 * kSize);
    EXPECT_EQ(reads, 0);
    rs.NextRec();  // the file position is still the set's own
    EXPECT_EQ(rs.CurrentRecord(), 1);
    EXPECT_EQ(BufferId(rs), 0);

    for (const auto& [record, offset, size] :
         {std::tuple{0, 0, 1}, std::tuple{4, 0, 1}, std::tuple{3, kSize - 1, 2},
          std::tuple{1, kSize - 1, 2 * kSize + 2}, std::tuple{1, kSize + 1, 0}})
        EXPECT_THROW(rs.ReadPart(record, offset, part, size), std::out_of_range)
            << record << " " << offset << " " << size;
    ::truncate(file.c_str(), 2 * kSize + 10);
    try {
        rs.ReadPart(3, 8, part, 4);
        ADD_FAILURE() << "read past the end of the file";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to read record 3 of " + file.string() +
                                             ":~The file ends inside the record.");
    }
}

TEST_F(RecordSetTest, SetCurrentRecordOutsideTheFileChangesNeitherRecordNorPosition) {
    OpenWith(5);
    rs.SetCurrentRecord(2);
    for (int n : {0, -1, 6, 100}) rs.SetCurrentRecord(n);
    EXPECT_EQ(rs.CurrentRecord(), 2);

    // Before the first record (CurrentRecord 0), a read happens at the file position,
    // which the refused numbers must have left at record 3.
    rs.SetCurrentRecord(3);
    rs.RootRec();
    for (int n : {0, -1, 6, 100}) rs.SetCurrentRecord(n);
    rs.GetRec();
    EXPECT_EQ(rs.CurrentRecord(), 0);
    EXPECT_EQ(BufferId(rs), 3);
    rs.GetRec();  // the read moved the position on
    EXPECT_EQ(BufferId(rs), 4);
}

TEST_F(RecordSetTest, PostRecWritesTheBufferAtTheCurrentRecord) {
    OpenWith(3);
    rs.SetCurrentRecord(2);
    LogEvents(rs, events);
    const auto logged = rs.OnBeforePost;
    rs.OnBeforePost = [&](TRecordSet& s) {
        logged(s);
        std::fill(s.RecordBuffer(), s.RecordBuffer() + s.RecSize(), 'w');
    };
    rs.PostRec();

    EXPECT_EQ(ReadBytes(file), Records({1}) + std::string(kSize, 'w') + Records({3}));
    EXPECT_EQ(events, (std::vector<std::string>{"BeforePost", "AfterPost"}));
    EXPECT_EQ(rs.CurrentRecord(), 2);
}

TEST_F(RecordSetTest, CancelInABeforeHandlerStopsThatOperationOnce) {
    struct Case {
        const char* name;
        TRecordSetEvent TRecordSet::*event;
        void (TRecordSet::*op)();
        bool startOpen;
    };
    const Case cases[] = {
        {"open", &TRecordSet::OnBeforeOpen, &TRecordSet::OpenRecSet, false},
        {"post", &TRecordSet::OnBeforePost, &TRecordSet::PostRec, true},
        {"new", &TRecordSet::OnBeforeNewRec, &TRecordSet::NewRec, true},
        {"delete", &TRecordSet::OnBeforeDelete, &TRecordSet::DeleteRec, true},
        {"close", &TRecordSet::OnBeforeClose, &TRecordSet::CloseRecSet, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, Records(Ids(3)));
        TRecordSet set;
        set.FileName = file.string();
        if (c.startOpen) set.OpenRecSet();
        set.SetCurrentRecord(2);
        std::fill(set.RecordBuffer(), set.RecordBuffer() + kSize, 'p');
        int calls = 0;
        set.*c.event = [&calls](TRecordSet& s) {
            if (++calls == 1) s.Cancel();
        };
        if (c.op == &TRecordSet::DeleteRec) {
            messages.Answer(MsgResult::OK);
            messages.Answer(MsgResult::OK);
        }
        const auto state = [&] {
            return std::make_tuple(ReadBytes(file), set.Active(), set.LastRecord());
        };

        const auto before = state();
        (set.*c.op)();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(state(), before);
        (set.*c.op)();
        EXPECT_EQ(calls, 2);
        EXPECT_NE(state(), before);
    }
}

TEST_F(RecordSetTest, NewRecAppendsAZeroRecordAndDeliversIt) {
    OpenWith(3, "partial");
    rs.RecordBuffer()[0] = 0xAB;
    LogEvents(rs, events);
    rs.NewRec();

    EXPECT_EQ(ReadBytes(file), Records({1, 2, 3}) + std::string(kSize, '\0'));
    EXPECT_EQ(rs.CurrentRecord(), 4);
    EXPECT_EQ(rs.LastRecord(), 4);
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeNewRec", "AfterRead:0", "AfterNewRec"}));
}

TEST_F(RecordSetTest, NewRecOnAFullSetShowsNewErrTextAndWritesNothing) {
    rs.MaxRec = 3;
    OpenWith(3);
    LogEvents(rs, events);
    rs.NewRec();

    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.LastText(), rs.NewErrText);
    EXPECT_EQ(messages.Shown()[0].caption, kAppTitle);
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_EQ(rs.NewErrCaption, kAppTitle);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ReadBytes(file), Records(Ids(3)));
    EXPECT_EQ(rs.LastRecord(), 3);
}

TEST_F(RecordSetTest, DeleteMovesLaterRecordsDownAndTruncates) {
    struct Case {
        int count;
        int current;
        std::vector<int> remaining;
        int newCurrent;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {5,
         2,
         {1, 3, 4, 5},
         2,
         {"BeforeDelete", "Busy", "AfterRead:3", "AfterRead:4", "AfterRead:5", "AfterRead:3",
          "Idle", "AfterDelete"}},
        {5, 5, {1, 2, 3, 4}, 1, {"BeforeDelete", "Busy", "AfterRead:1", "Idle", "AfterDelete"}},
        {2,
         1,
         {2},
         1,
         {"BeforeDelete", "Busy", "AfterRead:2", "AfterRead:2", "Idle", "AfterDelete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.current << " of " << c.count);
        WriteBytes(file, Records(Ids(c.count)));
        messages.Clear();
        messages.Answer(MsgResult::OK);
        TRecordSet set;
        set.FileName = file.string();
        set.OpenRecSet();
        set.SetCurrentRecord(c.current);
        events.clear();
        LogEvents(set, events);
        set.DeleteRec();

        ASSERT_EQ(messages.Shown().size(), 1u);
        const MessageRequest& ask = messages.Shown()[0];
        EXPECT_EQ(messages.LastText(), "Confirm request~Delete current record from database?");
        EXPECT_EQ(ask.caption, kAppTitle);
        EXPECT_EQ(ask.icon, MsgIcon::Question);
        EXPECT_EQ(ask.buttons, MsgButtons::OKCancel);
        EXPECT_EQ(ask.defaultButton, MsgResult::Cancel);
        EXPECT_EQ(ReadBytes(file), Records(c.remaining));
        EXPECT_EQ(set.LastRecord(), static_cast<int>(c.remaining.size()));
        EXPECT_EQ(set.CurrentRecord(), c.newCurrent);
        EXPECT_EQ(BufferId(set), c.remaining[c.newCurrent - 1]);
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(set.Active());
    }
}

TEST_F(RecordSetTest, DeletingTheOnlyRecordIsRefusedWithoutAsking) {
    OpenWith(1);
    LogEvents(rs, events);
    rs.DeleteRec();

    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.LastText(),
              "Unable to delete current record~you cannot delete the first record when~its the "
              "only record in the database.");
    EXPECT_EQ(messages.Shown()[0].caption, kAppTitle);
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ReadBytes(file), Records({1}));
}

TEST_F(RecordSetTest, DeleteNotConfirmedChangesNothing) {
    OpenWith(3);
    rs.SetCurrentRecord(2);
    LogEvents(rs, events);
    messages.Answer(MsgResult::Cancel);
    rs.DeleteRec();  // answered Cancel
    rs.DeleteRec();  // no answer: the default button, Cancel

    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ReadBytes(file), Records(Ids(3)));
    EXPECT_EQ(rs.CurrentRecord(), 2);
}

TEST_F(RecordSetTest, HandlerExceptionsPropagateAndStopTheOperation) {
    struct Case {
        const char* name;
        TRecordSetEvent TRecordSet::*event;
        void (TRecordSet::*op)();
    };
    const Case cases[] = {
        {"before post", &TRecordSet::OnBeforePost, &TRecordSet::PostRec},
        {"before new", &TRecordSet::OnBeforeNewRec, &TRecordSet::NewRec},
        {"before delete", &TRecordSet::OnBeforeDelete, &TRecordSet::DeleteRec},
        {"after read", &TRecordSet::OnAfterRead, &TRecordSet::NextRec},
    };
    OpenWith(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(rs.RecordBuffer(), rs.RecordBuffer() + kSize, 'x');
        rs.*c.event = [](TRecordSet&) { throw ERecordSetException("Employee has history."); };
        if (c.op == &TRecordSet::DeleteRec) messages.Answer(MsgResult::OK);
        try {
            (rs.*c.op)();
            ADD_FAILURE() << "no exception";
        } catch (const ERecordSetException& e) {
            EXPECT_STREQ(e.what(), "Employee has history.");
        }
        rs.*c.event = nullptr;
        EXPECT_EQ(ReadBytes(file), Records(Ids(3)));
        EXPECT_EQ(rs.LastRecord(), 3);
    }
}

TEST_F(RecordSetTest, SecondDenyWriteOpenerInTheSameProcessIsBrowseOnly) {
    rs.FileShareMode = smShareDenyWrite;
    OpenWith(3);
    EXPECT_FALSE(rs.BrowseOnly());

    TRecordSet second;
    second.FileName = file.string();
    second.FileShareMode = smShareDenyWrite;
    second.OpenRecSet();
    ASSERT_TRUE(second.Active());
    EXPECT_TRUE(second.BrowseOnly());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.LastText(), file.string() + kInUseTail);
    EXPECT_EQ(messages.Shown()[0].caption, kAppTitle);
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Information);

    second.LastRec();
    EXPECT_EQ(BufferId(second), 3);

    // Writes fail loudly instead of pretending.
    for (auto op : {&TRecordSet::PostRec, &TRecordSet::NewRec, &TRecordSet::DeleteRec}) {
        if (op == &TRecordSet::DeleteRec) messages.Answer(MsgResult::OK);
        try {
            (second.*op)();
            ADD_FAILURE() << "no exception";
        } catch (const ERecordSetException& e) {
            EXPECT_NE(std::string(e.what()).find("browse only mode"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(second.LastRecord(), 3);
    }
    EXPECT_EQ(ReadBytes(file), Records(Ids(3)));

    // Closing the writer releases the file.
    rs.CloseRecSet();
    second.CloseRecSet();
    TRecordSet third;
    third.FileName = file.string();
    third.FileShareMode = smShareDenyWrite;
    third.OpenRecSet();
    EXPECT_TRUE(third.Active());
    EXPECT_FALSE(third.BrowseOnly());
}

TEST_F(RecordSetTest, SharingModesOfTwoOpeners) {
    enum Outcome { Opened, Browse, Refused };
    struct Case {
        TFileOpenMode firstMode;
        TFileShareMode firstShare;
        TFileOpenMode secondMode;
        TFileShareMode secondShare;
        bool showOpenMode;
        Outcome expected;
    };
    const Case cases[] = {
        {omOpenReadWrite, smShareDenyWrite, omOpenReadWrite, smShareDenyWrite, false, Browse},
        {omOpenReadWrite, smShareDenyWrite, omOpenRead, smShareDenyWrite, true, Browse},
        {omOpenReadWrite, smShareDenyWrite, omOpenReadWrite, smShareExclusive, true, Refused},
        {omOpenReadWrite, smShareDenyWrite, omOpenReadWrite, smShareDenyRead, true, Refused},
        {omOpenReadWrite, smShareDenyWrite, omOpenReadWrite, smShareDenyNone, true, Opened},
        {omOpenReadWrite, smShareDenyWrite, omOpenReadWrite, smShareCompat, true, Opened},
        {omOpenReadWrite, smShareDenyNone, omOpenReadWrite, smShareDenyWrite, true, Opened},
        {omOpenRead, smShareDenyWrite, omOpenRead, smShareDenyWrite, true, Opened},
        {omOpenRead, smShareDenyWrite, omOpenReadWrite, smShareDenyWrite, true, Browse},
        {omOpenReadWrite, smShareExclusive, omOpenReadWrite, smShareDenyWrite, true, Browse},
        {omOpenWrite, smShareDenyWrite, omOpenReadWrite, smShareDenyWrite, true, Browse},
    };
    WriteBytes(file, Records(Ids(2)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        messages.Clear();
        TRecordSet first, second;
        first.FileName = second.FileName = file.string();
        first.FileOpenMode = c.firstMode;
        first.FileShareMode = c.firstShare;
        second.FileOpenMode = c.secondMode;
        second.FileShareMode = c.secondShare;
        second.ShowOpenMode = c.showOpenMode;
        first.OpenRecSet();
        ASSERT_TRUE(first.Active());
        second.OpenRecSet();

        EXPECT_EQ(second.Active(), c.expected != Refused);
        EXPECT_EQ(second.BrowseOnly(), c.expected == Browse);
        std::vector<std::string> expectedTexts;
        if (c.expected == Refused) expectedTexts.push_back("Unable to open database file");
        if (c.expected == Browse && c.showOpenMode)
            expectedTexts.push_back(file.string() + kInUseTail);
        EXPECT_EQ(messages.Texts(), expectedTexts);
    }
}

TEST_F(RecordSetTest, DenyWriteOpenerInAnotherProcessIsBrowseOnlyWhileTheFileIsHeld) {
    rs.FileShareMode = smShareDenyWrite;
    OpenWith(2);
    // The child reports 0 browse-only with the notice, 1 opened for writing, 2 anything else.
    const auto openInChild = [this] {
        const pid_t pid = fork();
        if (pid == 0) {
            messages.Clear();
            TRecordSet other;
            other.FileName = file.string();
            other.FileShareMode = smShareDenyWrite;
            other.OpenRecSet();
            if (other.Active() && other.BrowseOnly() &&
                messages.LastText() == file.string() + kInUseTail)
                _exit(0);
            _exit(other.Active() && !other.BrowseOnly() && messages.Shown().empty() ? 1 : 2);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(openInChild(), 0);
    rs.CloseRecSet();
    EXPECT_EQ(openInChild(), 1);
}

TEST_F(RecordSetTest, FailedWritesThrowTheSystemErrorAndChangeNothing) {
    struct Case {
        const char* name;
        std::string fileName;
        TFileOpenMode mode;
        void (TRecordSet::*op)();
        int error;
    };
    WriteBytes(file, Records(Ids(3)));
    const Case cases[] = {
        {"post on a full disk", "/dev/full", omOpenReadWrite, &TRecordSet::PostRec, ENOSPC},
        {"append on a full disk", "/dev/full", omOpenReadWrite, &TRecordSet::NewRec, ENOSPC},
        {"post through a read-only handle", file.string(), omOpenRead, &TRecordSet::PostRec, EBADF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordSet set;
        set.FileName = c.fileName;
        set.FileOpenMode = c.mode;
        set.OpenRecSet();
        ASSERT_TRUE(set.Active());
        const int last = set.LastRecord();
        const int current = set.CurrentRecord();
        std::vector<std::string> log;
        LogEvents(set, log);
        try {
            (set.*c.op)();
            ADD_FAILURE() << "no exception";
        } catch (const ERecordSetException& e) {
            EXPECT_NE(std::string(e.what()).find(std::strerror(c.error)), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(log.size(), 1u);  // the before event only
        EXPECT_EQ(set.LastRecord(), last);
        EXPECT_EQ(set.CurrentRecord(), current);
    }
    EXPECT_EQ(ReadBytes(file), Records(Ids(3)));
}

// A working record given to the set is its buffer: reads fill it and posts write it. An append
// that fails leaves it as it was; one that succeeds delivers the empty record into it.
TEST_F(RecordSetTest, RecordMemoryIsTheBufferAndAFailedAppendLeavesItAlone) {
    OpenWith(3);
    std::array<std::uint8_t, kSize> memory{};
    rs.UseRecordMemory(memory.data());
    EXPECT_EQ(rs.RecordBuffer(), memory.data());
    rs.SetCurrentRecord(2);
    rs.GetRec();
    EXPECT_EQ(std::string(memory.begin(), memory.end()), std::string(kSize, '\x02'));
    memory.fill(9);
    rs.PostRec();
    EXPECT_EQ(ReadBytes(file), Records({1, 9, 3}));
    rs.NewRec();
    EXPECT_EQ(std::string(memory.begin(), memory.end()), std::string(kSize, '\0'));

    TRecordSet full;
    full.FileName = "/dev/full";
    full.OpenRecSet();
    ASSERT_TRUE(full.Active());
    full.UseRecordMemory(memory.data());
    memory.fill(7);
    EXPECT_THROW(full.NewRec(), ERecordSetException);
    EXPECT_EQ(std::string(memory.begin(), memory.end()), std::string(kSize, '\x07'));
}

TEST_F(RecordSetTest, ShortWriteIsAnErrorAndLeavesOnlyAnUncountedPartialRecord) {
    WriteBytes(file, Records(Ids(2)));
    const pid_t pid = fork();
    if (pid == 0) {
        // The file size limit lets the append write 10 bytes, then refuses the rest.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2 * kSize + 10, 2 * kSize + 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        TRecordSet set;
        set.FileName = file.string();
        set.OpenRecSet();
        try {
            set.NewRec();
        } catch (const ERecordSetException& e) {
            const bool reported =
                std::string(e.what()).find(std::strerror(EFBIG)) != std::string::npos;
            _exit(reported && set.LastRecord() == 2 ? 0 : 1);
        }
        _exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fs::file_size(file), 2u * kSize + 10);
    rs.OpenRecSet();
    EXPECT_EQ(rs.RecordCount(), 2);
}

TEST_F(RecordSetTest, ReadingARecordTheFileNoLongerHoldsThrows) {
    OpenWith(3);
    fs::resize_file(file, kSize + kSize / 2);
    LogEvents(rs, events);
    for (int n : {2, 3}) {
        rs.SetCurrentRecord(n);
        try {
            rs.GetRec();
            ADD_FAILURE() << "no exception for record " << n;
        } catch (const ERecordSetException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to read record " + std::to_string(n) + " of " +
                                                 file.string() +
                                                 ":~The file ends inside the record.");
        }
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(RecordSetTest, ClosedSetIgnoresEveryOperationAndKeepsItsBuffer) {
    OpenWith(3);
    rs.SetCurrentRecord(2);
    rs.GetRec();
    LogEvents(rs, events);
    rs.CloseRecSet();
    EXPECT_FALSE(rs.Active());
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeClose", "AfterClose"}));

    events.clear();
    messages.Answer(MsgResult::OK);
    for (auto op :
         {&TRecordSet::CloseRecSet, &TRecordSet::RootRec, &TRecordSet::PostRec, &TRecordSet::NewRec,
          &TRecordSet::GetRec, &TRecordSet::FirstRec, &TRecordSet::LastRec, &TRecordSet::NextRec,
          &TRecordSet::PriorRec, &TRecordSet::PushRec, &TRecordSet::PopRec, &TRecordSet::NewRecData,
          &TRecordSet::DeleteRec})
        (rs.*op)();
    rs.SetCurrentRecord(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(ReadBytes(file), Records(Ids(3)));
    EXPECT_EQ(BufferId(rs), 2);
    EXPECT_EQ(rs.CurrentRecord(), 2);
    EXPECT_EQ(rs.PriorRecord(), 0);
    EXPECT_EQ(rs.RecordCount(), 0);

    // Reopening starts at record 1 without reading; the buffer keeps its contents.
    rs.OpenRecSet();
    EXPECT_EQ(rs.CurrentRecord(), 1);
    EXPECT_EQ(BufferId(rs), 2);
}

}  // namespace
}  // namespace ww
