#include "scripted_messages.h"

namespace ww::test {

namespace {
std::string LineBreaksToTilde(std::string text) {
    for (char& c : text)
        if (c == '\n') c = '~';
    return text;
}
}  // namespace

ScriptedMessages::ScriptedMessages() { SetMessageHandler(this); }
ScriptedMessages::~ScriptedMessages() { SetMessageHandler(nullptr); }

MsgResult ScriptedMessages::Show(const MessageRequest& request) {
    shown_.push_back(request);
    if (answers_.empty()) return request.defaultButton;
    const MsgResult r = answers_.front();
    answers_.pop_front();
    return r;
}

std::vector<std::string> ScriptedMessages::Texts() const {
    std::vector<std::string> out;
    for (const auto& m : shown_) out.push_back(LineBreaksToTilde(m.text));
    return out;
}

std::string ScriptedMessages::LastText() const {
    return shown_.empty() ? std::string() : LineBreaksToTilde(shown_.back().text);
}

}  // namespace ww::test
