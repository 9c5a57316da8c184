#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "raw_bytes.h"
#include "store/city_rec.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"
#include "store/state_rec.h"

namespace ww {
namespace {

using test::Bytes;
using test::Differences;
using test::ImageOf;
using test::LittleEndian;
using test::Put;
using test::TextImage;

// Each default starts from a record full of leftovers: every other byte must come out zero.
constexpr std::uint8_t kLeftover = 0xA5;

TEST(RecordDefaults, NewEmployeeIsBlankWithCityNoneAndUserLimits) {
    EmployeeRec emp;
    test::FillBytes(emp, kLeftover);
    NewEmployeeDefaults(emp);

    Bytes want(sizeof emp, 0);
    Put(want, 196, TextImage("NONE", 6));
    Put(want, 204, LittleEndian<std::int32_t>(1));
    for (int i = 0; i < 15; ++i) Put(want, 3456 + 8 * i, LittleEndian(999999.99));
    EXPECT_EQ(Differences(ImageOf(emp), want), "");
}

TEST(RecordDefaults, NewCompanyIsBlankWithStateOneAndPeriodReady) {
    CompanyRec company;
    test::FillBytes(company, kLeftover);
    NewCompanyDefaults(company);

    Bytes want(sizeof company, 0);
    Put(want, 3920, LittleEndian<std::int32_t>(1));
    Put(want, 9312, {1});
    EXPECT_EQ(Differences(ImageOf(company), want), "");
}

TEST(RecordDefaults, FirstStateRecordIsAlaskaWithItsWageBasesOnly) {
    StateRec state;
    test::FillBytes(state, kLeftover);
    FirstStateDefaults(state);

    Bytes want(sizeof state, 0);
    Put(want, 0, TextImage("AK", 2));
    Put(want, 784, LittleEndian(34100.0));
    Put(want, 808, LittleEndian(31300.0));
    EXPECT_EQ(Differences(ImageOf(state), want), "")
        << "StateIndex stays 0 in the rewritten first record";
}

TEST(RecordDefaults, NewStateRecordsCarryCodeAndIndex) {
    const struct {
        int index;
        const char* code;
    } cases[] = {{1, "AK"}, {8, "DC"}, {33, "NJ"}, {54, "WY"}};
    for (const auto& c : cases) {
        StateRec state;
        test::FillBytes(state, kLeftover);
        NewStateDefaults(state, c.index);

        Bytes want(sizeof state, 0);
        Put(want, 0, TextImage(c.code, 2));
        Put(want, 4, LittleEndian<std::int32_t>(c.index));
        EXPECT_EQ(Differences(ImageOf(state), want), "") << c.code;
    }

    StateRec state{};
    EXPECT_THROW(NewStateDefaults(state, 0), std::out_of_range);
    EXPECT_THROW(NewStateDefaults(state, 55), std::out_of_range);
}

TEST(RecordDefaults, FirstCityRecordIsNoneWithoutTax) {
    CityRec city;
    test::FillBytes(city, kLeftover);
    FirstCityDefaults(city);

    Bytes want(sizeof city, 0);
    Put(want, 0, TextImage("NONE", 6));
    EXPECT_EQ(Differences(ImageOf(city), want), "");
}

}  // namespace
}  // namespace ww
