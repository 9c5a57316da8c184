#include "store/employee_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/data_module.h"
#include "store/employee_list.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

struct Name {
    const char* last;
    const char* suffix;
    const char* first;
};

// An open client whose employees carry the given names, in record order.
class EmployeeIndexTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::ScriptedMessages messages;
    TFrmDataModule dm{PrepareProgramFolders(dir.Path())};

    void MakeClient(const std::vector<Name>& names) {
        ASSERT_TRUE(dm.NewClient("Index Test"));
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) dm.RSEmployee.NewRec();
            dm.Employee.LastName = names[i].last;
            dm.Employee.Suffix = names[i].suffix;
            dm.Employee.FirstName = names[i].first;
            dm.RSEmployee.PostRec();
        }
        dm.EmployeeIndexStale = true;
    }

    // The index as "name -> record number" lines.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const RecIndexData& e : dm.EmployeeIndex)
            out.push_back(e.Name + " -> " + std::to_string(e.Index + 1));
        return out;
    }
};

TEST(EmployeeIndexText, TabbedAndCommaForms) {
    EmployeeRec e{};
    e.LastName = "  Smith ";
    e.Suffix = "Jr";
    e.FirstName = " John  ";
    // Only the ends are trimmed: the last name's own trailing blank stays before the suffix.
    EXPECT_EQ(EmployeeIndexText(e, true), "Smith  Jr\tJohn");
    EXPECT_EQ(EmployeeIndexText(e, false), "Smith  Jr, John");
    e.Suffix = "";
    EXPECT_EQ(EmployeeIndexText(e, false), "Smith, John");
    e.LastName =
        "Pe\xC3\xB1"
        "a";  // converted back to UTF-8 from the stored code page
    EXPECT_EQ(EmployeeIndexText(e, true),
              "Pe\xC3\xB1"
              "a\tJohn");
}

TEST(SortEmployeeIndex, CaseIsIgnoredAndEqualNamesKeepRecordOrder) {
    std::vector<RecIndexData> index = {{"Baker, Ann", 0},       {"adams, Zoe", 1},
                                       {"ADAMS, Zoe", 2},       {"\xC3\x89vans, Al", 3},
                                       {"\xC3\xA9vans, Al", 4}, {"Adams, Bob", 5}};
    SortEmployeeIndex(index);
    std::vector<int> order;
    for (const auto& e : index) order.push_back(e.Index);
    EXPECT_EQ(order, (std::vector<int>{5, 1, 2, 0, 3, 4}));
    EXPECT_EQ(index[1].Name, "adams, Zoe");  // each text stays with its own record
    EXPECT_EQ(index[2].Name, "ADAMS, Zoe");
}

TEST_F(EmployeeIndexTest, BuildOrdersTheEmployeesAndReturnsToTheCurrentOne) {
    MakeClient({{"Baker", "", "John"},
                {"Jones", "", "Mary"},
                {"adams", "", "Zed"},
                {"Smith", "Jr", "Al"},
                {"Jones", "", "Mary"}});
    dm.RSEmployee.SetCurrentRecord(4);
    dm.RSEmployee.GetRec();

    BuildEmployeeIndex(dm);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"adams\tZed -> 3", "Baker\tJohn -> 1", "Jones\tMary -> 2",
                                        "Jones\tMary -> 5", "Smith Jr\tAl -> 4"}));
    EXPECT_FALSE(dm.EmployeeIndexStale);
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 4);
    EXPECT_EQ(dm.Employee.LastName.Str(), "Smith");

    // Not stale: no rebuild, even in the other form.
    dm.EmployeeIndexTabbed = false;
    BuildEmployeeIndex(dm);
    EXPECT_EQ(dm.EmployeeIndex[0].Name, "adams\tZed");
    dm.EmployeeIndexStale = true;
    BuildEmployeeIndex(dm);
    EXPECT_EQ(dm.EmployeeIndex[0].Name, "adams, Zed");
}

TEST_F(EmployeeIndexTest, ANewEmployeeMarksTheIndexStale) {
    MakeClient({{"Baker", "", "John"}, {"Adams", "", "Ann"}});
    BuildEmployeeIndex(dm);
    dm.RSEmployee.NewRec();
    EXPECT_TRUE(dm.EmployeeIndexStale);
    dm.Employee.LastName = "Aaron";
    dm.RSEmployee.PostRec();
    BuildEmployeeIndex(dm);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Aaron\t -> 3", "Adams\tAnn -> 2", "Baker\tJohn -> 1"}));
}

TEST_F(EmployeeIndexTest, ASingleEmployeeGivesOneEntryWithoutTextAndStaysStale) {
    MakeClient({{"Baker", "", "John"}});
    BuildEmployeeIndex(dm);
    EXPECT_EQ(Lines(), std::vector<std::string>{" -> 1"});
    EXPECT_TRUE(dm.EmployeeIndexStale);
}

TEST_F(EmployeeIndexTest, TheListMakesTheChosenEmployeeCurrent) {
    MakeClient({{"Baker", "", "John"}, {"adams", "", "Zed"}, {"Carter", "", "Lee"}});
    dm.RSEmployee.SetCurrentRecord(1);
    dm.RSEmployee.GetRec();

    std::vector<std::string> shown;
    auto choose = [&](int position) {
        return [&, position](const std::vector<RecIndexData>& index) {
            for (const auto& e : index) shown.push_back(e.Name);
            return position;
        };
    };
    EXPECT_TRUE(ShowEmployeeList(dm, choose(0)));
    EXPECT_EQ(shown, (std::vector<std::string>{"adams\tZed", "Baker\tJohn", "Carter\tLee"}));
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(dm.Employee.LastName.Str(), "adams");

    EXPECT_FALSE(ShowEmployeeList(dm, choose(-1)));  // cancelled: the file stays put
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(dm.Employee.LastName.Str(), "adams");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(EmployeeIndexTest, TheListIsNotAvailableForASingleEmployee) {
    MakeClient({{"Baker", "", "John"}});
    bool asked = false;
    EXPECT_FALSE(ShowEmployeeList(dm, [&](const std::vector<RecIndexData>&) {
        asked = true;
        return 0;
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The list window is not available when~there is only 1 "
                                       "record in the database"});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Information);
}

TEST(RecListGeometry, HeightsFollowTheRecordCount) {
    const struct {
        int count;
        RecListGeometry g;
    } cases[] = {{2, {121, 48, 33}},    {3, {129, 56, 43}},   {4, {141, 68, 57}},
                 {5, {153, 80, 70}},    {6, {165, 92, 82}},   {7, {180, 108, 97}},
                 {8, {193, 120, 110}},  {9, {205, 132, 121}}, {10, {217, 144, 134}},
                 {500, {217, 144, 134}}};
    for (const auto& c : cases) {
        const RecListGeometry g = RecListGeometryFor(c.count);
        EXPECT_EQ(g.dialogHeight, c.g.dialogHeight) << c.count;
        EXPECT_EQ(g.buttonsTop, c.g.buttonsTop) << c.count;
        EXPECT_EQ(g.listHeight, c.g.listHeight) << c.count;
    }
}

}  // namespace
}  // namespace ww
