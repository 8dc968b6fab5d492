#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/html_validator.h"

namespace quillane {

inline constexpr int kCheckClean = 0;
inline constexpr int kCheckProblems = 1;
inline constexpr int kCheckFailed = 2;

// Where quillane-check writes.
struct CheckConsole {
    std::function<bool(std::string_view)> out;  // standard output; false when writing failed
    std::function<void(std::string_view)> err;  // standard error
    // A progress line is drawn on standard error only when it is a terminal.
    bool errIsTerminal = false;
};

// quillane-check with the arguments after the program's name: checks, writes
// the results and returns the exit status (0 nothing found, 1 problems
// found, 2 a usage or I/O error, said in one line on standard error).
int RunCheckCommand(std::span<const std::string> args, const HtmlValidator& validator, const CheckConsole& console);

}  // namespace quillane
