// quillane-check: the site check and the HTML check for the command line.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "cli/check_command.h"
#include "platform/tidy/tidy_html_validator.h"

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe (quillane-check ... | head) is a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    quillane::CheckConsole console;
    console.out = [](std::string_view text) { return WriteAll(STDOUT_FILENO, text); };
    console.err = [](std::string_view text) { WriteAll(STDERR_FILENO, text); };
    console.errIsTerminal = isatty(STDERR_FILENO) == 1;
    const quillane::TidyHtmlValidator validator;
    return quillane::RunCheckCommand(args, validator, console);
}
