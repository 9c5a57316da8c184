#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/message.h"

namespace ww::test {

// Installs itself as the message handler for its lifetime, records every message and answers
// from a script; with the script used up it answers with each message's default button.
class ScriptedMessages : public MessageHandler {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    void Answer(MsgResult result) { answers_.push_back(result); }
    MsgResult Show(const MessageRequest& request) override;

    const std::vector<MessageRequest>& Shown() const { return shown_; }
    // The texts as written in the code, with '~' for each line break.
    std::vector<std::string> Texts() const;
    std::string LastText() const;
    void Clear() { shown_.clear(); }

private:
    std::deque<MsgResult> answers_;
    std::vector<MessageRequest> shown_;
};

}  // namespace ww::test
