#include "store/record_navigator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "store/record_set.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

constexpr int kSize = 32;

// A navigator over a file of records whose bytes all equal the record number.
class RecordNavigatorTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::ScriptedMessages messages;
    std::string file = (dir / "records.dat").string();
    TRecordSet set;
    RecordNavigator nav;

    void Open(int records, int current = 1) {
        std::ofstream out(file, std::ios::binary);
        for (int i = 1; i <= records; ++i) out << std::string(kSize, static_cast<char>(i));
        out.close();
        set.FileName = file;
        set.FileShareMode = smShareDenyWrite;
        set.OpenRecSet();
        ASSERT_TRUE(set.Active());
        set.SetCurrentRecord(current);
        set.GetRec();
        nav.SetRecordSet(&set);
    }

    int Shown() const { return set.RecordBuffer()[0]; }

    // The enabled buttons as "FNPLIED" with '-' for a disabled one.
    std::string EnabledButtons() const {
        std::string out;
        for (int b = 0; b < kNavButtonCount; ++b)
            out += nav.Enabled(static_cast<TNavigationButtons>(b)) ? "FNPLIED"[b] : '-';
        return out;
    }
};

TEST_F(RecordNavigatorTest, EnablingFollowsThePositionTheCountAndTheFile) {
    const struct {
        int records;
        int current;
        int maxRec;
        const char* enabled;
    } cases[] = {
        {1, 1, 10000, "-----E-"},  // the only record can be neither listed nor deleted
        {3, 1, 10000, "-N-LIED"}, {3, 2, 10000, "FNPLIED"},
        {3, 3, 10000, "F-P-IED"}, {3, 2, 3, "FNPLI-D"},  // the set is full
        {3, 2, 4, "FNPLIED"},
    };
    for (const auto& c : cases) {
        set.CloseRecSet();
        set.MaxRec = c.maxRec;
        Open(c.records, c.current);
        EXPECT_EQ(EnabledButtons(), c.enabled)
            << c.records << " records, on " << c.current << ", MaxRec " << c.maxRec;
    }
}

TEST_F(RecordNavigatorTest, ABrowseOnlyFileCanBeWalkedButNotChanged) {
    Open(3, 2);
    TRecordSet second;
    second.FileName = file;
    second.FileShareMode = smShareDenyWrite;
    second.OpenRecSet();
    ASSERT_TRUE(second.BrowseOnly());
    RecordNavigator browse;
    browse.SetRecordSet(&second);
    for (auto b : {nbNext, nbLast, nbList}) EXPECT_TRUE(browse.Enabled(b)) << b;
    EXPECT_FALSE(browse.Enabled(nbNew));
    EXPECT_FALSE(browse.Enabled(nbDelete));
}

TEST_F(RecordNavigatorTest, NothingIsEnabledOnAClosedSetOrWithoutAutoPerform) {
    nav.SetRecordSet(&set);
    EXPECT_EQ(EnabledButtons(), "-------");
    nav.Click(nbFirst);  // ignored

    Open(3, 2);
    nav.SetAutoPerform(false);
    EXPECT_EQ(EnabledButtons(), "-------");
    nav.Click(nbNext);
    EXPECT_EQ(set.CurrentRecord(), 2);
    nav.SetAutoPerform(true);
    EXPECT_EQ(EnabledButtons(), "FNPLIED");

    set.CloseRecSet();
    nav.InitNavigator();
    EXPECT_EQ(EnabledButtons(), "-------");
}

TEST_F(RecordNavigatorTest, AClickStoresMovesShowsAndReenables) {
    Open(3, 1);
    std::vector<std::string> log;
    nav.OnBeforeAction = [&](RecordNavigator& n) {
        log.push_back("before " + std::to_string(n.Action()) + " on " +
                      std::to_string(set.CurrentRecord()));
    };
    nav.OnAfterAction = [&](RecordNavigator& n) {
        log.push_back("after " + std::to_string(n.Action()) + " on " + std::to_string(Shown()));
    };
    nav.Click(nbLast);
    EXPECT_EQ(log, (std::vector<std::string>{"before 3 on 1", "after 3 on 3"}));
    EXPECT_EQ(EnabledButtons(), "F-P-IED");

    log.clear();
    nav.Click(nbNext);  // disabled on the last record: no wrap to the first
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(set.CurrentRecord(), 3);

    nav.Click(nbPrior);
    EXPECT_EQ(Shown(), 2);
    nav.Click(nbFirst);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(EnabledButtons(), "-N-LIED");
    nav.Click(nbNext);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(RecordNavigatorTest, CancelOrAnErrorInBeforeActionKeepsTheRecordAndTheButtons) {
    Open(3, 1);
    int after = 0;
    nav.OnAfterAction = [&](RecordNavigator&) { ++after; };
    nav.OnBeforeAction = [](RecordNavigator& n) { n.Cancel(); };
    nav.Click(nbLast);
    EXPECT_EQ(set.CurrentRecord(), 1);
    EXPECT_EQ(after, 0);

    // The move happens elsewhere (as manual entry does); the buttons keep their old state.
    set.LastRec();
    EXPECT_EQ(EnabledButtons(), "-N-LIED");

    // The cancel is one-shot.
    nav.OnBeforeAction = nullptr;
    nav.Click(nbNext);  // still enabled: wraps from the last to the first record
    EXPECT_EQ(set.CurrentRecord(), 1);
    EXPECT_EQ(after, 1);

    nav.OnBeforeAction = [](RecordNavigator&) { throw WwError("Last name is required."); };
    EXPECT_THROW(nav.Click(nbLast), WwError);
    EXPECT_EQ(set.CurrentRecord(), 1);
    EXPECT_EQ(after, 1);
}

TEST_F(RecordNavigatorTest, ListNewAndDelete) {
    set.MaxRec = 4;
    Open(3, 2);
    int lists = 0;
    nav.OnBtnListClick = [&](RecordNavigator& n) {
        EXPECT_EQ(n.Action(), baList);
        ++lists;
    };
    nav.Click(nbList);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(set.CurrentRecord(), 2);

    nav.Click(nbNew);
    EXPECT_EQ(set.RecordCount(), 4);
    EXPECT_EQ(set.CurrentRecord(), 4);
    EXPECT_EQ(EnabledButtons(), "F-P-I-D");  // full now

    messages.Answer(MsgResult::OK);
    nav.Click(nbDelete);
    EXPECT_EQ(messages.LastText(), "Confirm request~Delete current record from database?");
    EXPECT_EQ(set.RecordCount(), 3);
    EXPECT_EQ(set.CurrentRecord(), 1);  // the last record went: the first is current
    EXPECT_EQ(EnabledButtons(), "-N-LIED");
}

TEST_F(RecordNavigatorTest, AltKeysClickVisibleButtonsOnly) {
    Open(3, 1);
    nav.KeyDownHandler('L', true);
    EXPECT_EQ(set.CurrentRecord(), 3);
    nav.KeyDownHandler('f', true);
    EXPECT_EQ(set.CurrentRecord(), 1);
    nav.KeyDownHandler('N', false);  // Alt not held alone
    EXPECT_EQ(set.CurrentRecord(), 1);
    nav.KeyDownHandler('X', true);
    EXPECT_EQ(set.CurrentRecord(), 1);

    nav.SetVisibleButtons(kBrowseNavButtons);
    nav.KeyDownHandler('D', true);  // no delete button on this bar
    nav.KeyDownHandler('E', true);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(set.RecordCount(), 3);
    nav.KeyDownHandler('N', true);
    EXPECT_EQ(set.CurrentRecord(), 2);
}

TEST(RecordNavigatorLayout, TwentyTwoPixelsForEachVisibleButtonAndTheHintsOfTheBars) {
    RecordNavigator nav;
    EXPECT_EQ(nav.BarWidth(), 154);
    nav.SetVisibleButtons(kBrowseNavButtons);
    EXPECT_EQ(nav.BarWidth(), 110);
    nav.SetVisibleButtons({});
    EXPECT_EQ(nav.BarWidth(), 0);

    EXPECT_EQ(nav.Hints()[nbDelete], "Delete Record");
    nav.SetHints(kEmployeeNavHints);
    EXPECT_EQ(nav.Hints()[nbList], "List Employees (Alt+I)");
    nav.SetHint(nbDelete, "Delete Employee Payroll (Alt+D)");
    EXPECT_EQ(nav.Hints()[nbDelete], "Delete Employee Payroll (Alt+D)");
    EXPECT_EQ(nav.Hints()[nbNew], "New Employee (Alt+E)");
}

}  // namespace
}  // namespace ww
