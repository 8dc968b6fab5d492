#pragma once
#include <span>
#include <string>
#include <variant>

#include "site/audit_report.h"
#include "site/site_audit.h"

namespace quillane {

struct CheckArguments {
    AuditOptions audit;
    AuditFormat format = AuditFormat::Text;
    std::string output;  // empty: standard output
    bool help = false;
    bool version = false;
};

// What is wrong with the command line, in one line.
struct UsageError {
    std::string reason;
};

// Reads the arguments after the program's name. Options may stand anywhere;
// "--name=value" and "--name value" both give a value; "--" ends the options.
std::variant<CheckArguments, UsageError> ParseCheckArguments(std::span<const std::string> args);

// The text of --help.
std::string CheckHelpText();

}  // namespace quillane
