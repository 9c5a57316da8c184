#include "shell/command_states.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/dates.h"
#include "store/data_module.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"

namespace ww {
namespace {
namespace fs = std::filesystem;

// A client with two employees whose accumulators and company fields each case sets.
class CommandStatesTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::ScriptedMessages messages;
    ProgramFolders folders = PrepareProgramFolders(dir.Path());
    TFrmDataModule dm{folders};

    void SetUp() override {
        ASSERT_TRUE(dm.NewClient("States"));
        dm.Employee.RegularRate = 20;
        dm.RSEmployee.PostRec();
        dm.RSEmployee.NewRec();
        dm.RSEmployee.PostRec();
        dm.Company.PayDate = std::string(kEmptyDateMask);
        dm.Company.CurrentQuarter = 1;
    }

    void SetSecondEmployee(void (*change)(EmployeeRec&)) {
        dm.RSEmployee.SetCurrentRecord(2);
        dm.RSEmployee.GetRec();
        change(dm.Employee);
        dm.RSEmployee.PostRec();
        dm.RSEmployee.FirstRec();
    }
};

TEST_F(CommandStatesTest, NoClientDisablesEverything) {
    dm.CloseClient();
    const CommandStates s = ComputeCommandStates(dm);
    EXPECT_FALSE(s.clientCommands);
    EXPECT_FALSE(s.payPeriod);
    EXPECT_FALSE(s.closeMonth);
}

TEST_F(CommandStatesTest, ReadyThenActiveThenProcessed) {
    CommandStates s = ComputeCommandStates(dm);
    EXPECT_TRUE(s.clientCommands);
    EXPECT_TRUE(s.express && s.payPeriod && s.employeeRoster);
    EXPECT_FALSE(s.automatic || s.manualEntry || s.cancel || s.reports || s.checks || s.posting);

    dm.Company.PayDate = "01/10/2020";
    s = ComputeCommandStates(dm);
    EXPECT_TRUE(s.automatic && s.manualEntry && s.payPeriod);
    EXPECT_FALSE(s.cancel || s.reports || s.checks || s.posting);

    SetSecondEmployee([](EmployeeRec& e) { e.TPSPGross.Cur = 50; });
    dm.Company.PeriodReady = false;
    s = ComputeCommandStates(dm);
    EXPECT_TRUE(s.automatic && s.manualEntry && s.cancel && s.reports && s.checks && s.posting);
    EXPECT_FALSE(s.express || s.payPeriod);
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 1) << "the walk comes back to the current employee";
}

// Bytes this process has read through read calls so far.
long long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

TEST_F(CommandStatesTest, ReadsTheEmployeeFileAtMostOnce) {
    for (int i = 0; i < 20; ++i) {
        dm.RSEmployee.NewRec();
        dm.Employee.NetPay.Cur = i == 19 ? 5 : 0;
        dm.RSEmployee.PostRec();
    }
    dm.RSEmployee.FirstRec();
    const auto fileBytes = static_cast<long long>(fs::file_size(folders.data / "States.P20"));
    const long long before = BytesRead();
    const CommandStates s = ComputeCommandStates(dm);
    EXPECT_LE(BytesRead() - before, fileBytes);
    EXPECT_TRUE(s.cancel) << "a net pay in the last record alone counts as processed";
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 1);
}

TEST_F(CommandStatesTest, ClosesReportsAndHistoryFollowTheirTotals) {
    struct Case {
        const char* name;
        void (*employee)(EmployeeRec&);
        int priorPeriods;
        int currentState;
        bool closeMonth, closeQuarter, stateReport, yearReports, history;
    } cases[] = {
        {"nothing open", [](EmployeeRec&) {}, 0, 1, false, false, false, false, false},
        {"month open", [](EmployeeRec& e) { e.GrossWages.Mtd = 1; }, 0, 1, true, false, false,
         false, false},
        {"quarter open", [](EmployeeRec& e) { e.GrossWages.Qtd = 1; }, 0, 1, false, true, true,
         false, false},
        {"quarter open, New Jersey", [](EmployeeRec& e) { e.GrossWages.Qtd = 1; }, 0, 33, false,
         true, false, false, false},
        {"year and history", [](EmployeeRec& e) { e.GrossWages.Ytd = 1; }, 3, 1, false, false,
         false, true, true},
    };
    for (const Case& c : cases) {
        SetSecondEmployee([](EmployeeRec& e) { e.GrossWages = PeriodTotals{}; });
        SetSecondEmployee(c.employee);
        dm.Company.PriorPeriodCount = c.priorPeriods;
        dm.Company.CurrentState = c.currentState;
        const CommandStates s = ComputeCommandStates(dm);
        EXPECT_EQ(s.closeMonth, c.closeMonth) << c.name;
        EXPECT_EQ(s.monthReports, c.closeMonth) << c.name;
        EXPECT_EQ(s.closeQuarter, c.closeQuarter) << c.name;
        EXPECT_EQ(s.quarterReports, c.closeQuarter) << c.name;
        EXPECT_EQ(s.stateReport, c.stateReport) << c.name;
        EXPECT_EQ(s.yearReports, c.yearReports) << c.name;
        EXPECT_EQ(s.priorPeriods, c.history) << c.name;
        EXPECT_EQ(s.taxLiabilities, c.history) << c.name;
        EXPECT_EQ(s.priorPeriodReports, c.history) << c.name;
    }
}

TEST_F(CommandStatesTest, SampleClientKeepsPayrollChangesDisabled) {
    dm.CloseClient();
    fs::rename(folders.data / "States.P20", folders.SampleClientName());
    fs::rename(folders.data / "States.C20", fs::path(folders.SampleClientName()).replace_extension(".C20"));
    ASSERT_TRUE(dm.OpenClient(folders.SampleClientName().string()));
    dm.Company.PayDate = "01/10/2020";
    dm.Employee.GrossWages.Cur = 100;
    dm.Employee.GrossWages.Qtd = 100;
    dm.RSEmployee.PostRec();  // cancelled for the sample: the walk re-reads the file
    EXPECT_FALSE(ComputeCommandStates(dm).automatic);

    // Even when its file says processed and quarter open, the sample never allows them.
    dm.CloseClient();
    EmployeeRec e{};
    NewEmployeeDefaults(e);
    e.RegularRate = 10;
    e.GrossWages.Cur = 100;
    e.GrossWages.Qtd = 100;
    {
        std::FILE* f = std::fopen(folders.SampleClientName().c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fwrite(&e, sizeof e, 1, f);
        std::fclose(f);
    }
    ASSERT_TRUE(dm.OpenClient(folders.SampleClientName().string()));
    dm.Company.PayDate = "01/10/2020";
    const CommandStates s = ComputeCommandStates(dm);
    EXPECT_TRUE(s.manualEntry && s.reports && s.checks);
    EXPECT_FALSE(s.automatic || s.cancel || s.posting || s.closeQuarter);
}

TEST_F(CommandStatesTest, FirstQuarterFormFollowsTheCurrentQuarter) {
    EXPECT_TRUE(ComputeCommandStates(dm).firstQuarter941);
    dm.Company.CurrentQuarter = 2;
    EXPECT_FALSE(ComputeCommandStates(dm).firstQuarter941);
}

}  // namespace
}  // namespace ww
