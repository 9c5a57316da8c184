#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calc/calculate_employee.h"
#include "calc/user_fields.h"
#include "calc/work_city.h"
#include "calc_fixture.h"
#include "support/flat_federal_tables.h"

namespace ww {
namespace {

constexpr int kNewJersey = 33;

template <typename Table>
void FlatOnePercent(Table& t) {
    t.S_ButNotOver(1) = t.M_ButNotOver(1) = 1e9;
    t.S_TaxRate(1) = t.M_TaxRate(1) = 1;
}

// A New Jersey client: the state and a city tax 1 % of their wages, the employee pays 0.5 %
// unemployment and 0.25 % disability on 10,000, the employer 3 % and 0.5 % on 35,300; federal
// income tax is a flat 10 % for single employees.
class CalculateEmployeeTest : public test::CalcClient {
protected:
    int cityIndex = 0;

    void SetUp() override {
        CalcClient::SetUp();
        StateRec nj{};
        nj.StateCode.Set("NJ");
        nj.StateIndex = kNewJersey;
        FlatOnePercent(nj);
        nj.UnempTaxRate = 0.5;
        nj.UnempMaxWage = 10000;
        nj.DisbTaxRate = 0.25;
        nj.DisbMaxWage = 10000;
        WriteState(kNewJersey, nj);
        CityRec city{};
        city.CityName.Set("NWK");
        FlatOnePercent(city);
        cityIndex = AddCity(city);

        CompanyRec& c = dm.Company;
        c.CurrentState = kNewJersey;
        c.UnempTaxRate(kNewJersey) = 3;
        c.UnempMaxWage(kNewJersey) = 35300;
        c.DisbTaxRate(kNewJersey) = 0.5;
        c.DisbMaxWage(kNewJersey) = 35300;

        dm.Federal = test::FlatFederalTables();

        // 41 hours at 20.00 and 60.00 of tips, 5 % to the 401(k), 25.00 of health insurance
        // and 10.00 to the nonqualified plan every period.
        EmployeeRec& e = dm.Employee;
        e.StateIndex = kNewJersey;
        e.CityName.Set("NWK");
        e.CityIndex = cityIndex;
        e.DateOfBirth = "05/05/1980";
        e.RegularRate = 20;
        e.RegularTime = 41;
        e.Tips.Cur = 60;
        e.Plan401kPct = 5;
        e.RHealthIns = 25;
        e.RNonQualPlan = 10;
    }
};

TEST_F(CalculateEmployeeTest, WholePeriodOfOneEmployee) {
    dm.State = StateRec{};  // whatever was loaded before is not used
    dm.City = CityRec{};
    CalculateEmployee(dm);
    const EmployeeRec& e = dm.Employee;

    EXPECT_EQ(e.Wages.Cur, 820.00);
    EXPECT_EQ(e.Plan401k.Cur, 44.00);
    EXPECT_DOUBLE_EQ(e.FedEarnings.Cur, 836.00);
    EXPECT_DOUBLE_EQ(e.StateEarning.Cur, 880.00) << "New Jersey keeps the 401(k) in";
    EXPECT_EQ(e.FICAEarnings.Cur, 880.00) << "tips are taxed whatever IncludeTips says";
    EXPECT_EQ(e.FICATax.Cur, 54.56);
    EXPECT_EQ(e.FederalTax.Cur, 84.00);  // 43,472 x 10 % / 52 = 83.60
    EXPECT_EQ(e.MedicareTax.Cur, 12.76);
    EXPECT_EQ(e.FUTALib.Cur, 5.28) << "the 401(k) deferral and the tips are FUTA wages";
    EXPECT_EQ(e.StateTax.Cur, 8.80);
    EXPECT_EQ(e.CityTax.Cur, 8.80);
    EXPECT_EQ(e.UnempTax.Cur, 4.40);
    EXPECT_EQ(e.DisbTax.Cur, 2.20);
    EXPECT_EQ(e.UnempLib.Cur, 26.40);
    EXPECT_EQ(e.DisbLib.Cur, 4.40);
    EXPECT_EQ(e.HealthIns.Cur, 25.00);
    EXPECT_EQ(e.PensionPlans.Cur, 54.00);
    EXPECT_DOUBLE_EQ(e.GrossWages.Cur, 820.00) << "without the tips";
    EXPECT_DOUBLE_EQ(e.TotalDeduct.Cur, 254.52);
    EXPECT_DOUBLE_EQ(e.NetPay.Cur, 565.48);
    EXPECT_DOUBLE_EQ(e.TotalLib.Cur, 103.40);
    EXPECT_EQ(dm.State.StateCode.Str(), "NJ") << "the work state stays loaded";
    EXPECT_EQ(dm.City.CityName.Str(), "NWK");
}

// Deleting a city moves the later cities of the shared file down one record; an employee
// whose city moved is found by name, one whose city is gone pays no city tax.
TEST_F(CalculateEmployeeTest, AMovedCityIsFoundByNameAndADeletedOneIsNotTaxed) {
    CityRec trenton{};
    trenton.CityName.Set("TRN");
    FlatOnePercent(trenton);
    trenton.S_TaxRate(1) = 2;
    const int trentonIndex = AddCity(trenton);
    dm.RSCity.SetCurrentRecord(cityIndex);
    messages.Answer(MsgResult::OK);
    dm.RSCity.DeleteRec();  // Newark goes; Trenton moves down to its record
    ASSERT_EQ(dm.RSCity.LastRecord(), trentonIndex - 1);

    const struct {
        const char* name;
        int index;
        int expectedIndex;
        double expectedTax;
        bool lacksCity;
    } cases[] = {
        {"TRN", trentonIndex, trentonIndex - 1, 17.60, false},  // 880.00 at 2 %
        {"trn ", trentonIndex - 1, trentonIndex - 1, 17.60, false},
        {"NWK", cityIndex, 1, 0, true},  // the record there is Trenton's now
        {"NONE", 1, 1, 0, false},
        {"", trentonIndex - 1, trentonIndex - 1, 17.60, false},  // no name: the index holds
    };
    const EmployeeRec start = dm.Employee;
    for (const auto& c : cases) {
        for (const bool readBeforehand : {false, true}) {
            dm.Employee = start;
            dm.Employee.CityName.Set(c.name);
            dm.Employee.CityIndex = c.index;
            dm.Employee.CityAddTax = c.lacksCity ? 5 : 0;
            if (readBeforehand)
                CalculateEmployee(dm, TableRecords(dm));
            else
                CalculateEmployee(dm);
            EXPECT_EQ(dm.Employee.CityIndex, c.expectedIndex) << c.name;
            EXPECT_EQ(dm.Employee.CityTax.Cur, c.expectedTax) << c.name;
            EXPECT_EQ(LacksWorkCity(dm.Employee), c.lacksCity) << c.name;
        }
    }
}

TEST_F(CalculateEmployeeTest, TipsCountInGrossPayWhenTheCompanySaysSo) {
    dm.Company.IncludeTips = true;
    CalculateEmployee(dm);
    EXPECT_DOUBLE_EQ(dm.Employee.GrossWages.Cur, 880.00);
    EXPECT_DOUBLE_EQ(dm.Employee.NetPay.Cur, 625.48);
}

TEST_F(CalculateEmployeeTest, TotalsAgreeWithTheStoredDefinition) {
    dm.Employee.Bonus.Cur = 100;
    dm.Employee.UserDeduct2.Cur = 15;
    dm.Employee.UserLib3.Cur = 7;
    RecalculateEmployee(dm);
    EmployeeRec recomputed = dm.Employee;
    RecomputeTotals(recomputed, PeriodColumn::Cur, dm.Company.IncludeTips);
    for (PeriodTotals EmployeeRec::*total :
         {&EmployeeRec::GrossWages, &EmployeeRec::PensionPlans, &EmployeeRec::TotalDeduct,
          &EmployeeRec::NetPay, &EmployeeRec::TotalLib})
        EXPECT_DOUBLE_EQ((dm.Employee.*total).Cur, (recomputed.*total).Cur);
}

TEST_F(CalculateEmployeeTest, TheTablesAreReadOnceForTheSixPasses) {
    int stateReads = 0, cityReads = 0;
    const auto countReads = [](TRecordSet& set, int& count) {
        set.OnAfterRead = [&count, read = set.OnAfterRead](TRecordSet& s) {
            ++count;
            if (read) read(s);
        };
    };
    countReads(dm.RSState, stateReads);
    countReads(dm.RSCity, cityReads);
    CalculateEmployee(dm);
    EXPECT_EQ(stateReads, 1);
    EXPECT_EQ(cityReads, 1);
    RecalculateEmployee(dm);
    EXPECT_EQ(stateReads, 2);
    EXPECT_EQ(cityReads, 2);
}

TEST_F(CalculateEmployeeTest, TablesReadBeforehandGiveWhatReadingThemGives) {
    const TableRecords tables(dm);
    const auto bytes = [](const auto& rec) {
        return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
    };
    const auto buffer = [](const TRecordSet& set) {
        return std::string(reinterpret_cast<const char*>(set.RecordBuffer()), set.RecSize());
    };
    const EmployeeRec start = dm.Employee;
    const std::pair<int, int> indexes[] = {
        {kNewJersey, cityIndex}, {kNewJersey, 1}, {5, cityIndex}, {0, cityIndex}, {55, 26}};
    for (const auto& [state, city] : indexes) {
        dm.Employee = start;
        dm.Employee.StateIndex = state;
        dm.Employee.CityIndex = city;
        const EmployeeRec employee = dm.Employee;
        dm.RSState.FirstRec();  // both runs start from the same records
        dm.RSCity.FirstRec();
        CalculateEmployee(dm);
        const std::string read[] = {bytes(dm.Employee), bytes(dm.State), bytes(dm.City),
                                    buffer(dm.RSState), buffer(dm.RSCity)};
        const int readState = dm.RSState.CurrentRecord(), readCity = dm.RSCity.CurrentRecord();

        dm.RSState.FirstRec();
        dm.RSCity.FirstRec();
        dm.Employee = employee;
        int reads = 0;
        const auto count = [&reads](TRecordSet& set) {
            set.OnAfterRead = [&reads, read = set.OnAfterRead](TRecordSet& s) {
                ++reads;
                if (read) read(s);
            };
        };
        const auto stateRead = dm.RSState.OnAfterRead, cityRead = dm.RSCity.OnAfterRead;
        count(dm.RSState);
        count(dm.RSCity);
        CalculateEmployee(dm, tables);
        dm.RSState.OnAfterRead = stateRead;
        dm.RSCity.OnAfterRead = cityRead;
        EXPECT_EQ(reads, 0) << state << " " << city;
        const std::string taken[] = {bytes(dm.Employee), bytes(dm.State), bytes(dm.City),
                                     buffer(dm.RSState), buffer(dm.RSCity)};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(taken[i], read[i]) << state << " " << city << " " << i;
        EXPECT_EQ(dm.RSState.CurrentRecord(), readState) << state;
        EXPECT_EQ(dm.RSCity.CurrentRecord(), readCity) << city;
    }
}

TEST_F(CalculateEmployeeTest, RecalculatingKeepsTypedAmounts) {
    dm.Employee.HealthIns.Cur = 30;  // typed in manual entry
    dm.Employee.NonQualPlan.Cur = 0;
    RecalculateEmployee(dm);
    EXPECT_EQ(dm.Employee.HealthIns.Cur, 30);
    EXPECT_EQ(dm.Employee.NonQualPlan.Cur, 0);
    const double net = dm.Employee.NetPay.Cur;

    CalculateEmployee(dm);
    EXPECT_EQ(dm.Employee.HealthIns.Cur, 25);
    EXPECT_EQ(dm.Employee.NonQualPlan.Cur, 10);
    EXPECT_DOUBLE_EQ(dm.Employee.NetPay.Cur, net - 5);
}

TEST_F(CalculateEmployeeTest, UserItemsSettleOnPayOfThePreviousPass) {
    EmployeeRec& e = dm.Employee;
    e.UserAction(6) = 5;  // a deduction of 10 % of the net pay before it
    e.UserAmount(6) = 10;
    e.UserAction(1) = 2;  // an earning of 5 % of the rest of gross pay
    e.UserAmount(1) = 5;
    CalculateEmployee(dm);
    EXPECT_EQ(e.UserPay1.Cur, 41.00) << "5 % of 820.00: gross pay as the totals left it";
    EXPECT_DOUBLE_EQ(e.GrossWages.Cur, 861.00);
    EXPECT_GT(e.UserDeduct1.Cur, 50);
    EXPECT_NEAR(e.UserDeduct1.Cur, 0.10 * (e.NetPay.Cur + e.UserDeduct1.Cur), 0.005);
}

// The birth date sets the group-term life cost by age and the 401(k) limit (26,000 for those
// born in 1970 or earlier, 19,500 otherwise, an invalid date counting as 1971) in every pass.
TEST_F(CalculateEmployeeTest, TheBirthDateSetsTheLifeCoverCostAndTheDeferralLimit) {
    struct Case {
        const char* born;
        double lifeCover, plan401k;
    };
    const Case cases[] = {
        {"05/05/1960", 15.23, 44.76},  // 60: 100 x 0.66 x 12 / 52; 5 % of 895.23 in cents
        {"05/05/1980", 2.31, 20},      // 40: 100 x 0.10 x 12 / 52; up to 19,500
        {"not a date", 0, 20},         // aged 2020: no cost in the table
    };
    for (const Case& c : cases) {
        EmployeeRec& e = dm.Employee;
        e.DateOfBirth = c.born;
        e.GTLIAutoCalc = true;
        e.GTLIFaceAmt = 150000;
        e.Plan401k.Ytd = 19480;
        CalculateEmployee(dm);
        EXPECT_EQ(e.GTLIAmount.Cur, c.lifeCover) << c.born;
        EXPECT_EQ(e.Plan401k.Cur, c.plan401k) << c.born;
    }
}

TEST_F(CalculateEmployeeTest, BasesAreNotLoweredTwiceAcrossPasses) {
    dm.Employee.FICAEarnings.Ytd = 137000;
    dm.Employee.FICATax.Ytd = 8494.00;
    CalculateEmployee(dm);
    EXPECT_EQ(dm.Employee.FICAEarnings.Cur, 700);
    EXPECT_EQ(dm.Employee.FICATax.Cur, 43.40);
}

// A damaged state index or pay frequency gives empty tables; a damaged city index is repaired
// by the employee's city name, and without a name gives an empty table too.
TEST_F(CalculateEmployeeTest, DamagedIndexesAndFrequencyGiveEmptyTables) {
    struct Case {
        int stateIndex, cityIndex;
        std::uint8_t frequency;
    };
    const Case cases[] = {{0, 2, 1},           {55, 2, 1},         {kNewJersey, 0, 1},
                          {kNewJersey, 26, 1}, {kNewJersey, 2, 0}, {kNewJersey, 2, 9}};
    for (const Case& c : cases) {
        dm.Employee.StateIndex = c.stateIndex;
        dm.Employee.PayFrequency = c.frequency;
        dm.Employee.StAddTax = 1.25;
        dm.Employee.CityAddTax = 0.75;
        const bool stateKnown = c.stateIndex == kNewJersey && c.frequency == 1;
        for (const char* name : {"NWK", ""}) {
            dm.Employee.CityName.Set(name);
            dm.Employee.CityIndex = c.cityIndex;
            CalculateEmployee(dm);
            const bool cityKnown = (c.cityIndex == 2 || *name) && c.frequency == 1;
            EXPECT_EQ(dm.Employee.StateTax.Cur, stateKnown ? 10.05 : 1.25)
                << c.stateIndex << " " << c.cityIndex << " " << int(c.frequency);
            EXPECT_EQ(dm.Employee.CityTax.Cur, cityKnown ? 9.55 : 0.75)
                << c.stateIndex << " " << c.cityIndex << " " << int(c.frequency) << " " << name;
        }
    }
    EXPECT_EQ(dm.Employee.GrossWages.Cur, 820.00) << "pay itself does not need the tables";
}

}  // namespace
}  // namespace ww
