#include "shell/command_refusal.h"

#include "shell/command_states.h"
#include "store/data_module.h"

namespace ww {
namespace {

// What the sample client would have become: "processed", "posted", ...; empty for a command
// that only reads.
const char* SampleVerb(ClientCommand command) {
    switch (command) {
        case ClientCommand::PayPeriod:
        case ClientCommand::Automatic:
            return "processed";
        case ClientCommand::Cancel:
            return "changed";
        case ClientCommand::Posting:
            return "posted";
        case ClientCommand::CloseMonth:
        case ClientCommand::CloseQuarter:
            return "closed";
        case ClientCommand::Password:
            return "password protected";
        case ClientCommand::Reports:
            break;
    }
    return "";
}

}  // namespace

std::string CommandRefusal(const TFrmDataModule& dm, const CommandStates& states,
                           ClientCommand command) {
    if (const std::string verb = SampleVerb(command); !verb.empty() && dm.IsSampleClient())
        return "The sample client cannot be " + verb +
               ". Save it under another name with File, Save As.";
    switch (command) {
        case ClientCommand::PayPeriod:
            if (states.payPeriod) return {};
            if (!dm.Company.PeriodReady)
                return "The payroll has been processed. Post it or cancel it before activating "
                       "another pay period.";
            return "No employee has an hourly or daily rate. Enter the employees' rates first.";
        case ClientCommand::Automatic:
            if (states.automatic) return {};
            return "No pay period is active. Activate one with Pay Period first.";
        case ClientCommand::Cancel:
            if (states.cancel) return {};
            return "No payroll has been processed: there is nothing to cancel.";
        case ClientCommand::Reports:
            if (states.reports) return {};
            return "No payroll has been processed: there is nothing to print.";
        case ClientCommand::Posting:
            if (states.posting) return {};
            return "No payroll has been processed: there is nothing to post.";
        case ClientCommand::CloseMonth:
            if (states.closeMonth) return {};
            return "No employee has month-to-date gross pay: there is no month to close.";
        case ClientCommand::CloseQuarter:
            if (states.closeQuarter) return {};
            return "No employee has quarter-to-date gross pay: there is no quarter to close.";
        case ClientCommand::Password:
            return {};
    }
    return {};
}

}  // namespace ww
