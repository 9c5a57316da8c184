#pragma once

#include <iosfwd>

#include "common/message.h"

namespace ww {

// Messages go to standard error. Questions are answered OK/Yes with --yes; otherwise they are
// asked on the terminal when there is one, else answered with the default button, which is
// reported.
class CliMessageHandler : public MessageHandler {
public:
    CliMessageHandler(bool assumeYes, bool interactive, std::istream& in, std::ostream& err);
    MsgResult Show(const MessageRequest& request) override;

private:
    bool assumeYes_;
    bool interactive_;
    std::istream& in_;
    std::ostream& err_;
};

}  // namespace ww
