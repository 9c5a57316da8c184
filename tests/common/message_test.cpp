#include "common/message.h"

#include <gtest/gtest.h>

#include "support/scripted_messages.h"

namespace ww {
namespace {

TEST(TildeToLineBreaks, ReplacesEveryTilde) {
    EXPECT_EQ(TildeToLineBreaks("one~two~~three~"), "one\ntwo\n\nthree\n");
    EXPECT_EQ(TildeToLineBreaks("none"), "none");
}

TEST(ShowMessage, WithoutAHandlerAnswersTheDefaultButton) {
    EXPECT_EQ(ShowMessage("text"), MsgResult::OK);
    EXPECT_EQ(ShowMessage("text", kAppTitle, MsgIcon::Question, MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(
        ShowMessage("text", kAppTitle, MsgIcon::Question, MsgButtons::OKCancel, MsgResult::Cancel),
        MsgResult::Cancel);
}

TEST(ShowMessage, HandlerGetsLineBreaksTheTitleAndTheFlags) {
    test::ScriptedMessages messages;
    messages.Answer(MsgResult::No);

    EXPECT_EQ(ShowMessage("Close the month?~Totals are cleared.", "", MsgIcon::Warning,
                          MsgButtons::YesNo, MsgResult::No),
              MsgResult::No);
    EXPECT_EQ(ShowMessage("Done.", "Posting"), MsgResult::OK);  // script used up

    ASSERT_EQ(messages.Shown().size(), 2u);
    const MessageRequest& first = messages.Shown()[0];
    EXPECT_EQ(first.text, "Close the month?\nTotals are cleared.");
    EXPECT_EQ(first.caption, "Wagewright 2020");  // empty caption: the application title
    EXPECT_EQ(first.icon, MsgIcon::Warning);
    EXPECT_EQ(first.buttons, MsgButtons::YesNo);
    EXPECT_EQ(first.defaultButton, MsgResult::No);
    EXPECT_EQ(messages.Shown()[1].caption, "Posting");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Close the month?~Totals are cleared.", "Done."}));
}

TEST(ShowError, ShowsAnErrorBoxWithTheTitle) {
    test::ScriptedMessages messages;
    ShowError("The file is damaged.");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_EQ(messages.Shown()[0].caption, "Wagewright 2020");
    EXPECT_EQ(messages.LastText(), "The file is damaged.");
}

}  // namespace
}  // namespace ww
