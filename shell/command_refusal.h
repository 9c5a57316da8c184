#pragma once

#include <string>

namespace ww {

class TFrmDataModule;
struct CommandStates;

// The commands on an open client whose availability the main window computes, and the
// password command, which changes the client as well.
enum class ClientCommand {
    PayPeriod,
    Automatic,
    Cancel,
    Reports,
    Posting,
    CloseMonth,
    CloseQuarter,
    Password,
};

// Why `command` is not available on the open client with these command states, or empty when
// it is. The sample client refuses every command that would change it; otherwise a command
// that the main window disables is refused with what it lacks.
std::string CommandRefusal(const TFrmDataModule& dm, const CommandStates& states,
                           ClientCommand command);

}  // namespace ww
