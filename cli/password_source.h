#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ww {

class TFrmDataModule;

// Reads one line from `in` with the prompt on `err`; on a terminal the typed characters are not
// echoed. Nothing at the end of the input.
std::optional<std::string> ReadHiddenLine(std::istream& in, std::ostream& err,
                                          std::string_view prompt, bool terminal);

// The first line of a file, without its line end.
std::string ReadPasswordFile(const std::string& file);

// Where the command line finds the password of a protected client: the file of --password-file,
// else the environment variable WAGEWRIGHT_PASSWORD, else the terminal. A password from a file or
// the environment is given once, since giving it again could only fail again.
class CliPasswordSource {
public:
    CliPasswordSource(std::optional<std::string> given, bool terminal, std::istream& in,
                      std::ostream& err);
    std::optional<std::string> operator()(std::string_view caption, std::string_view prompt);

private:
    std::optional<std::string> given_;
    bool used_ = false;
    bool terminal_;
    std::istream& in_;
    std::ostream& err_;
};

// The password command on the open client, as the Set/Change Password dialog: the new password
// from the first line of `newPasswordFile`, else typed twice on the terminal; a blank one removes
// the password. The dialog's checks and its field's characters apply. Whether it was stored.
bool ChangeClientPassword(TFrmDataModule& dm, const std::optional<std::string>& newPasswordFile,
                          bool terminal, std::istream& in, std::ostream& err);

}  // namespace ww
