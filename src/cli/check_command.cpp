/*
 * Runs quillane-check from start to finish. It parses the arguments, answers help or version at
 * once, runs SiteAudit with a progress line when standard error is a terminal, and formats the
 * report. It then writes the report to the output file or to standard output and maps the result
 * to an exit status. Every failure goes through Failed, which prints one line prefixed with the
 * program name and returns kCheckFailed.
 */
#include "cli/check_command.h"

#include "cli/check_arguments.h"
#include "editor/file_bytes.h"
#include "site/audit_report.h"
#include "site/site_audit.h"

namespace quillane {

namespace {

constexpr std::string_view kProgram = "quillane-check";

int Failed(const CheckConsole& console, const std::string& reason) {
    console.err(std::string(kProgram) + ": " + reason + "\n");
    return kCheckFailed;
}

}  // namespace

int RunCheckCommand(std::span<const std::string> args, const HtmlValidator& validator, const CheckConsole& console) {
    auto parsed = ParseCheckArguments(args);
    if (auto* usage = std::get_if<UsageError>(&parsed)) return Failed(console, usage->reason);
    const CheckArguments& arguments = std::get<CheckArguments>(parsed);
    // Help wins over version when both are given; a failed write to standard output turns either
    // one into status 2.
    if (arguments.help) return console.out(CheckHelpText()) ? kCheckClean : kCheckFailed;
    if (arguments.version) return console.out(std::string(kProgram) + " 97.5\n") ? kCheckClean : kCheckFailed;

    AuditProgress progress;
    if (console.errIsTerminal) {
        // Rewrites one line in place: "\r" returns to the line's start and ESC[K clears what
        // remains of an older, longer line. The callback refers to console, which outlives the
        // SiteAudit call.
        progress.pages = [&console](std::size_t done, std::size_t found) {
            console.err("\r" + std::string(kProgram) + ": " + std::to_string(done) + " of " + std::to_string(found) +
                        " pages\x1b[K");
        };
    }
    const AuditResult result = SiteAudit(arguments.audit, &validator, progress);
    // Clears the progress line before any error message or report follows it.
    if (console.errIsTerminal) console.err("\r\x1b[K");
    if (!result.error.empty()) return Failed(console, result.error);

    const std::string report = AuditReport(result, arguments.format);
    if (!arguments.output.empty()) {
        // Writes through WriteFileAtomically and reports its error text on failure.
        FileWriteResult written = WriteFileAtomically(arguments.output, report);
        if (!written.ok()) return Failed(console, "cannot write " + arguments.output + ": " + written.error);
    } else if (!console.out(report)) {
        return Failed(console, "cannot write the results to standard output");
    }
    // Exit status 1 means the audit ran but found problems.
    return result.problems() == 0 ? kCheckClean : kCheckProblems;
}

}  // namespace quillane
