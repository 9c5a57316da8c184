#include "forms/federal/ssa_forms/ssa_forms.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/settings_store.h"
#include "forms/federal/form_w3/form_w3.h"
#include "forms_fixture.h"

namespace ww {
namespace {

TEST(SsaOffsets, KeptUnderSsaInfoNegativesIncluded) {
    MemorySettingsStore settings;
    EXPECT_EQ(LoadSsaOffsets(settings), SsaOffsets{}) << "none stored: no offset";
    const SsaOffsets offsets{-0.125, 1.000001, -9.5, 0};
    SaveSsaOffsets(settings, offsets);
    EXPECT_EQ(settings.ReadString("SSAInfo", "W2VO"), "-0.125000");
    EXPECT_EQ(settings.ReadString("SSAInfo", "W2HO"), "1.000001");
    EXPECT_EQ(LoadSsaOffsets(settings), offsets);
    settings.Write("SSAInfo", "W3VO", "not a number");
    EXPECT_DOUBLE_EQ(LoadSsaOffsets(settings).w3Vertical, 0);
}

TEST(SsaLoadNotice, CountsTheSheetsTwoEmployeesToASheet) {
    const std::pair<int, const char*> cases[] = {
        {1, "Make sure your printer is loaded with~1 sheet of Form W-2 SSA copy."},
        {2, "Make sure your printer is loaded with~1 sheet of Form W-2 SSA copy."},
        {3, "Make sure your printer is loaded with~2 sheets of Form W-2 SSA copy."},
        {4, "Make sure your printer is loaded with~2 sheets of Form W-2 SSA copy."},
        {9, "Make sure your printer is loaded with~5 sheets of Form W-2 SSA copy."},
    };
    for (const auto& [employees, text] : cases) EXPECT_EQ(SsaW2LoadNotice(employees), text);
}

class SsaSheetsTest : public test::FormsClient {
protected:
    void Hire(const char* last, const char* first, const char* ssn, double wages) {
        EmployeeRec e = AtAThousand(last);
        e.FirstName = first;
        e.SocSecNum = ssn;
        e.FedEarnings.Ytd = wages;
        AddEmployee(e);
    }

    // Every text of the document as (page, text, x, y).
    struct Item {
        int page;
        std::string text;
        double x, y;
    };
    static std::vector<Item> Items(const ReportDocument& d) {
        std::vector<Item> items;
        for (int p = 1; p <= d.PageCount(); ++p)
            for (const DrawOp& op : d.PageOps(p))
                items.push_back({p, std::string(d.TextOf(op)), op.x1, op.y1});
        return items;
    }
    static const Item* Find(const std::vector<Item>& items, int page, const std::string& text) {
        for (const Item& i : items)
            if (i.page == page && i.text == text) return &i;
        return nullptr;
    }
};

// Three employees hired out of order print in the order of the list, two to a sheet, the
// second 5.5 inches below the first, the numbers in full; the empty form is void.
TEST_F(SsaSheetsTest, TwoToASheetInNameOrderWithTheOffsets) {
    Hire("Cruz", "Ana", "333-44-5555", 3000);
    Hire("bell", "Zoe", "222-33-4444", 2000);
    Hire("Bell", "Adam", "111-22-3333", 1000);
    EXPECT_EQ(EmployeeNumbersByName(dm), (std::vector<int>{3, 2, 1}))
        << "Bell Adam, bell Zoe (case ignored, then the first name), Cruz";

    const ReportDocument plain = SsaW2Sheets(dm, 0, 0);
    ASSERT_EQ(plain.PageCount(), 2);
    for (int p = 1; p <= 2; ++p)
        for (const DrawOp& op : plain.PageOps(p)) {
            EXPECT_EQ(op.kind, OpKind::Text);
            EXPECT_EQ(plain.FontOf(op), (FontSpec{"Courier New", 12}));
        }
    const auto items = Items(plain);
    const Item* adam = Find(items, 1, "111-22-3333");
    const Item* zoe = Find(items, 1, "222-33-4444");
    const Item* ana = Find(items, 2, "333-44-5555");
    ASSERT_TRUE(adam && zoe && ana) << "unmasked numbers in name order";
    EXPECT_NEAR(zoe->y - adam->y, 5.5, 1e-9);
    EXPECT_NEAR(adam->y, ana->y, 1e-9);
    EXPECT_GT(adam->y, 0.47);
    EXPECT_LT(adam->y, 5.97);
    ASSERT_NE(Find(items, 1, "1000.00"), nullptr) << "box 1 as Copy A prints it";
    const Item* voidMark = Find(items, 2, "X");
    ASSERT_NE(voidMark, nullptr) << "the second form of the last sheet is void";
    EXPECT_GT(voidMark->y, 5.97);
    EXPECT_EQ(Find(items, 1, "X"), nullptr);

    // The offsets move every text, down and right for positive values, up and left for
    // negative ones; nothing else changes.
    const ReportDocument moved = SsaW2Sheets(dm, -0.25, 0.125);
    const auto shifted = Items(moved);
    ASSERT_EQ(shifted.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(shifted[i].text, items[i].text);
        EXPECT_NEAR(shifted[i].y, items[i].y - 0.25, 1e-9) << items[i].text;
        EXPECT_NEAR(shifted[i].x, items[i].x + 0.125, 1e-9) << items[i].text;
    }
}

TEST_F(SsaSheetsTest, TheW3SheetCarriesTheTotalsAtTheOffsets) {
    Hire("Ames", "Ann", "111-22-3333", 1234.5);
    Hire("Bell", "Bo", "222-33-4444", 100);
    FormW3 w3(dm);
    w3.SetBox(1, true);
    w3.SetBox(8, true);
    const FormPage page = w3.Page(FormCopy::Filing, "01/29/2021");
    const ReportDocument plain = SsaW3Sheet(page, 0, 0);
    const ReportDocument moved = SsaW3Sheet(page, 0.5, -0.5);
    ASSERT_EQ(plain.PageCount(), 1);
    const auto items = Items(plain), shifted = Items(moved);
    const Item* box1 = Find(items, 1, "1334.50");
    ASSERT_NE(box1, nullptr);
    EXPECT_NE(Find(items, 1, "2"), nullptr) << "box c";
    EXPECT_NE(Find(items, 1, "22-7654321"), nullptr) << "box e";
    ASSERT_EQ(shifted.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_NEAR(shifted[i].y, items[i].y + 0.5, 1e-9) << items[i].text;
        EXPECT_NEAR(shifted[i].x, items[i].x - 0.5, 1e-9) << items[i].text;
    }
}

}  // namespace
}  // namespace ww
