#include <gtest/gtest.h>

#include <map>

#include "common/rounding.h"
#include "forms/federal/form940/form940.h"
#include "forms/federal/form941/form941.h"
#include "forms/federal/form_w2/form_w2.h"
#include "forms/federal/form_w3/form_w3.h"
#include "forms/nj/nj927/form_nj927.h"
#include "forms/nj/njw3/form_njw3.h"
#include "nj_fixture.h"

namespace ww {
namespace {

class YearReconciliationTest : public test::NJClient {};

// A year of monthly payrolls with tips, a 401(k) deferral, an employee past the social security
// wage base and one in New York: the returns filed each quarter add up, to the cent, to the
// forms of the year's end, and those to the W-2s.
TEST_F(YearReconciliationTest, QuarterlyReturnsAddUpToTheYearEndForms) {
    const int lines941[] = {f941::kWages, f941::kIncomeTax, f941::kSsWages, f941::kTips,
                            f941::kMedWages, f941::kAddlWages};
    std::map<int, double> year941;
    double njTax = 0, njWages = 0;
    for (int month = 1; month <= 12; ++month) {
        PayMonthWithTips(month, bell, 200);
        ASSERT_FALSE(HasFatalFailure()) << month;
        if (month % 3 == 0) {
            const Form941 quarter(dm);
            ASSERT_EQ(quarter.Quarter(), month / 3);
            for (int line : lines941) year941[line] += quarter.Amount(line);
            const FormNJ927 nj(dm);
            njTax += nj.Fields().totalGit;
            njWages += nj.Fields().gitWages;
        }
        if (month == 12) break;
        CloseMonthAndQuarter(month);
        ASSERT_FALSE(HasFatalFailure()) << month;
    }

    FormW3 w3(dm);
    const W3Totals& t = w3.Totals();
    ASSERT_EQ(t.forms, 4);
    EXPECT_GT(t.box7, 0);
    EXPECT_GT(t.box12a, 0) << "the 401(k) deferral";
    const std::pair<int, double> agree[] = {{f941::kWages, t.box1},   {f941::kIncomeTax, t.box2},
                                            {f941::kSsWages, t.box3}, {f941::kTips, t.box7},
                                            {f941::kMedWages, t.box5}, {f941::kAddlWages, 0}};
    for (const auto& [line, box] : agree)
        EXPECT_DOUBLE_EQ(RoundCents(year941[line]), box) << "Form 941 amount " << line;

    // Every payment is subject to FUTA here: the year's payments are the Medicare wages and
    // tips, and each of the four employees paid pays on the first 7,000.00.
    const Form940 f940(dm);
    EXPECT_DOUBLE_EQ(f940.Amount(f940::kPayments), t.box5);
    EXPECT_DOUBLE_EQ(f940.Amount(f940::kExempt), 0);
    EXPECT_DOUBLE_EQ(f940.Amount(f940::kTaxable), 4 * 7000);

    // New Jersey: the four quarters' withholding is the year's reconciliation, which is the
    // New Jersey W-2s' state boxes.
    const FormNJW3 njw3(dm);
    EXPECT_GT(njTax, 0);
    EXPECT_DOUBLE_EQ(njw3.amountWithheld, RoundCents(njTax));
    EXPECT_DOUBLE_EQ(njw3.totalIncome, RoundCents(njWages));
    double box16 = 0, box17 = 0;
    for (int n : {cruz, ames, bell}) {
        const W2Amounts w2 = W2AmountsOf(Read(n));
        box16 += w2.box16;
        box17 += w2.box17;
    }
    EXPECT_DOUBLE_EQ(njw3.totalIncome, RoundCents(box16));
    EXPECT_DOUBLE_EQ(njw3.amountWithheld, RoundCents(box17));
}

}  // namespace
}  // namespace ww
