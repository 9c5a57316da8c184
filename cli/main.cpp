#include <unistd.h>

#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/cli_messages.h"
#include "common/message.h"

int main(int argc, char** argv) {
    CLI::App app{"Wagewright 2020 payroll, without a window", "wagewright-cli"};
    app.set_version_flag("--version", "Wagewright Version " WW_VERSION);
    std::string home;
    bool assumeYes = false;
    app.add_option("--home", home, "The program's home folder");
    app.add_flag("--yes", assumeYes, "Answer OK/Yes to every question");
    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);

    ww::CliMessageHandler messages(assumeYes, isatty(STDIN_FILENO) != 0, std::cin, std::cerr);
    ww::SetMessageHandler(&messages);
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
        return 0;
    }
    return 0;
}
