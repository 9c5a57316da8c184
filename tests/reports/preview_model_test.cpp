#include "reports/output/preview_model.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(PreviewModel, PagesAndStatusLine) {
    PreviewModel m;
    EXPECT_EQ(m.StatusText(), " Page 1 of 1");
    EXPECT_FALSE(m.CanGoBack());
    EXPECT_FALSE(m.CanGoForward());
    m.SetPageCount(3);
    EXPECT_TRUE(m.CanGoForward());
    m.GoTo(3);
    EXPECT_EQ(m.StatusText(), " Page 3 of 3");
    EXPECT_TRUE(m.CanGoBack());
    EXPECT_FALSE(m.CanGoForward());
    m.GoTo(9);
    EXPECT_EQ(m.Page(), 3);
    m.SetPageCount(2);  // another document opens on its first page
    EXPECT_EQ(m.StatusText(), " Page 1 of 2");
}

TEST(PreviewModel, ZoomStepsAndFits) {
    PreviewModel m;
    EXPECT_DOUBLE_EQ(m.Zoom(), 85);
    m.ZoomIn();
    EXPECT_DOUBLE_EQ(m.Zoom(), 95);
    for (int i = 0; i < 100; ++i) m.ZoomOut();
    EXPECT_DOUBLE_EQ(m.Zoom(), PreviewModel::kMinZoom);
    // An 816 x 1056 page (Letter at 96 dpi) with 2.5 % margins each side: 856.8 wide.
    m.FitWidth(856.8, 816);
    EXPECT_NEAR(m.Zoom(), 100, 1e-9);
    m.FitPage(2000, 1096.8 / 2, 816, 1056);  // the height decides
    EXPECT_NEAR(m.Zoom(), 50, 1e-9);
}

TEST(PreviewModel, ScrollingPastAnEndTurnsThePage) {
    PreviewModel m;
    m.SetPageCount(2);
    EXPECT_DOUBLE_EQ(m.ScrollVertical(300, 0, 500), 300);
    EXPECT_DOUBLE_EQ(m.ScrollVertical(300, 300, 500), 500);  // stops at the bottom first
    EXPECT_EQ(m.Page(), 1);
    EXPECT_DOUBLE_EQ(m.ScrollVertical(300, 500, 500), 0);  // then the top of the next page
    EXPECT_EQ(m.Page(), 2);
    EXPECT_DOUBLE_EQ(m.ScrollVertical(40, 500, 500), 500);  // no page after the last
    EXPECT_EQ(m.Page(), 2);
    EXPECT_DOUBLE_EQ(m.ScrollVertical(-40, 0, 500), 500);  // the bottom of the page before
    EXPECT_EQ(m.Page(), 1);
    EXPECT_DOUBLE_EQ(m.ScrollVertical(-40, 0, 500), 0);
    EXPECT_EQ(m.Page(), 1);
}

}  // namespace
}  // namespace ww
