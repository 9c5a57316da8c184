#pragma once

#include <string>
#include <string_view>

namespace ww {

// The one routine through which every message reaches the user. The desktop program answers
// with message boxes, the command-line front end from its flags or the terminal, tests with a
// scripted answerer. Texts use '~' as the line break; the routine turns it into '\n'.

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class MsgResult { OK, Cancel, Yes, No, Abort, Retry, Ignore };

struct MessageRequest {
    std::string text;     // with line breaks already in place of '~'
    std::string caption;  // empty means the application title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    MsgResult defaultButton = MsgResult::OK;
};

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual MsgResult Show(const MessageRequest& request) = 0;
};

// Busy cursor and progress for long commands.
class BusyHandler {
public:
    virtual ~BusyHandler() = default;
    virtual void Begin(std::string_view text) = 0;
    virtual void Progress(int done, int total) = 0;
    virtual void End() = 0;
};

inline constexpr std::string_view kAppTitle = "Wagewright 2020";

// The handlers are set once at start-up; without one, messages are answered with their
// default button and busy notices are dropped.
void SetMessageHandler(MessageHandler* handler);
void SetBusyHandler(BusyHandler* handler);

std::string TildeToLineBreaks(std::string_view text);

// The default button: the first button of the set unless given.
MsgResult DefaultButtonOf(MsgButtons buttons);

MsgResult ShowMessage(std::string_view text, std::string_view caption = kAppTitle,
                      MsgIcon icon = MsgIcon::Information, MsgButtons buttons = MsgButtons::OK);
MsgResult ShowMessage(std::string_view text, std::string_view caption, MsgIcon icon,
                      MsgButtons buttons, MsgResult defaultButton);
inline void ShowError(std::string_view text, std::string_view caption = kAppTitle) {
    ShowMessage(text, caption, MsgIcon::Error);
}

// Shows the busy notice for the life of the object.
class BusyScope {
public:
    explicit BusyScope(std::string_view text = {});
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    void Progress(int done, int total);
};

}  // namespace ww
