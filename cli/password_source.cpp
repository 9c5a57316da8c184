#include "cli/password_source.h"

#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <istream>
#include <ostream>
#include <utility>

#include "common/errors.h"
#include "common/message.h"
#include "common/validators.h"
#include "store/client_password.h"
#include "store/data_module.h"

namespace ww {

std::optional<std::string> ReadHiddenLine(std::istream& in, std::ostream& err,
                                          std::string_view prompt, bool terminal) {
    // Echo is off before the prompt shows, so nothing typed after it is echoed.
    termios saved{};
    const bool hidden = terminal && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hidden) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    err << prompt << ": " << std::flush;
    std::string line;
    const bool read = static_cast<bool>(std::getline(in, line));
    if (hidden) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        err << "\n";
    }
    if (!read) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string ReadPasswordFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw WwError("Unable to read " + file);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

CliPasswordSource::CliPasswordSource(std::optional<std::string> given, bool terminal,
                                     std::istream& in, std::ostream& err)
    : given_(std::move(given)), terminal_(terminal), in_(in), err_(err) {}

std::optional<std::string> CliPasswordSource::operator()(std::string_view caption,
                                                         std::string_view prompt) {
    if (given_) {
        if (used_) return std::nullopt;
        used_ = true;
        return given_;
    }
    if (!terminal_) {
        ShowError(std::string(caption) +
                  " is protected by a password. Give it with --password-file FILE or in "
                  "WAGEWRIGHT_PASSWORD, or run the command on a terminal.");
        return std::nullopt;
    }
    return ReadHiddenLine(in_, err_, std::string(caption) + " - " + std::string(prompt), true);
}

bool ChangeClientPassword(TFrmDataModule& dm, const std::optional<std::string>& newPasswordFile,
                          bool terminal, std::istream& in, std::ostream& err) {
    dm.RequireWritable();
    std::optional<std::string> password, confirmation;
    if (newPasswordFile) {
        password = confirmation = ReadPasswordFile(*newPasswordFile);
    } else if (terminal) {
        password = ReadHiddenLine(in, err, "Enter Password", true);
        if (password) confirmation = ReadHiddenLine(in, err, "Confirm Pasword", true);
        if (!confirmation) return false;
    } else {
        ShowError(
            "Give the new password with --new-password-file FILE, or run the command on a "
            "terminal.");
        return false;
    }
    const bool remove = IsBlank(*password);
    FieldCheck error = remove ? std::nullopt : CheckPasswordCharacters(*password);
    if (!error) error = CheckNewPassword(*password, *confirmation);
    if (error) {
        ShowError(error->message);
        return false;
    }
    SetClientPassword(dm.Company, remove ? "" : *password);
    dm.RSCompany.PostRec();
    ShowMessage(remove ? "The client has no password now." : "The client's password is set.");
    return true;
}

}  // namespace ww
