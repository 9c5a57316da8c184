#include "cli/cli_messages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ww {
namespace {

struct Case {
    const char* name;
    bool assumeYes;
    bool interactive;
    const char* input;
    MsgButtons buttons;
    MsgResult defaultButton;
    MsgResult expected;
    const char* reported;  // what follows the message on standard error
};

TEST(CliMessageHandler, AnswersQuestionsFromFlagsTerminalOrDefault) {
    const Case cases[] = {
        {"plain notice", false, false, "", MsgButtons::OK, MsgResult::OK, MsgResult::OK, ""},
        {"--yes takes OK", true, false, "", MsgButtons::OKCancel, MsgResult::Cancel, MsgResult::OK,
         "  answered: ok (--yes)\n"},
        {"--yes takes Yes", true, true, "no\n", MsgButtons::YesNo, MsgResult::No, MsgResult::Yes,
         "  answered: yes (--yes)\n"},
        {"no terminal takes the default", false, false, "", MsgButtons::YesNo, MsgResult::No,
         MsgResult::No, "  answered: no (default)\n"},
        {"terminal answer", false, true, "c\n", MsgButtons::OKCancel, MsgResult::OK,
         MsgResult::Cancel, "  [ok/cancel]? "},
        {"terminal asks again", false, true, "maybe\nYES\n", MsgButtons::YesNo, MsgResult::No,
         MsgResult::Yes, "  [yes/no]?   [yes/no]? "},
        {"terminal closed", false, true, "", MsgButtons::YesNo, MsgResult::No, MsgResult::No,
         "  [yes/no]?   answered: no (default)\n"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream err;
        CliMessageHandler handler(c.assumeYes, c.interactive, in, err);
        MessageRequest request{"Line one\nline two", "Wagewright 2020", MsgIcon::Warning, c.buttons,
                               c.defaultButton};
        EXPECT_EQ(handler.Show(request), c.expected) << c.name;
        EXPECT_EQ(err.str(), std::string("warning: Line one\nline two\n") + c.reported) << c.name;
    }
}

}  // namespace
}  // namespace ww
