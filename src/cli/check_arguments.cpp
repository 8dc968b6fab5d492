/*
 * Turns quillane-check's argument list into CheckArguments, or into the first UsageError found, in
 * one pass over the arguments. Non-option arguments become audit paths, as does every argument
 * after "--". Long options may carry their value after "=", and otherwise the value lambda takes
 * the next argument. Each option's value is checked as soon as it is read. Before returning it
 * requires at least one path unless help or version was asked for. CheckHelpText supplies the
 * usage text.
 */
#include "cli/check_arguments.h"

#include <charconv>
#include <optional>

namespace quillane {

namespace {

// Splits on commas and drops empty pieces: "a.html,,b.htm," gives {"a.html","b.htm"}, while "" or
// "," gives an empty list. The condition start <= size lets the last piece be read after the final
// comma.
std::vector<std::string> CommaList(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        if (comma > start) names.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

}  // namespace

std::variant<CheckArguments, UsageError> ParseCheckArguments(std::span<const std::string> args) {
    CheckArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as a path rather than an option.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            parsed.audit.paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only "--" options are split at "=", so "-o=x" keeps the whole text as its name and is
        // rejected as an unknown option, as is "-j4".
        if (arg.starts_with("--")) {
            // Splits at the first "=": "--root=a=b" gives the value "a=b". "--root=" gives an
            // empty inline value that is still present, so the next argument is not taken for it.
            if (auto eq = arg.find('='); eq != std::string::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        // The option's value: after "=" or the next argument.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            // Advancing i makes the loop skip the argument that was used as the value. It is taken
            // even when it starts with "-", so "-o --all" writes to a file named "--all".
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        auto flag = [&](bool& target) -> std::optional<UsageError> {
            // A flag given a value, as in "--all=yes", is an error; a flag given twice is not.
            if (inlineValue) return UsageError{"option " + name + " takes no value"};
            target = true;
            return std::nullopt;
        };
        std::optional<UsageError> error;
        if (name == "-h" || name == "--help") error = flag(parsed.help);
        else if (name == "--version") error = flag(parsed.version);
        else if (name == "--all") error = flag(parsed.audit.allPages);
        else if (name == "--orphans") error = flag(parsed.audit.orphans);
        else if (name == "--html") error = flag(parsed.audit.html);
        else if (name == "--list-remote") error = flag(parsed.audit.listRemote);
        else if (name == "--index" || name == "--root" || name == "--html-level" || name == "--format" ||
                 name == "-o" || name == "--output" || name == "-j" || name == "--jobs") {
            // Any value option repeated later overwrites the earlier value.
            auto v = value();
            if (!v) return UsageError{"option " + name + " needs a value"};
            if (name == "--index") {
                parsed.audit.indexNames = CommaList(*v);
                // "--index=,," splits into no names and is rejected.
                if (parsed.audit.indexNames.empty()) return UsageError{"--index needs at least one file name"};
            } else if (name == "--root") {
                if (v->empty()) return UsageError{"--root needs a folder"};
                parsed.audit.root = *v;
            } else if (name == "--html-level") {
                // Only chooses the level; it does not turn on the --html check by itself.
                if (*v == "error") parsed.audit.htmlErrorsOnly = true;
                else if (*v == "warning") parsed.audit.htmlErrorsOnly = false;
                else return UsageError{"--html-level must be error or warning, not \"" + *v + "\""};
            } else if (name == "--format") {
                auto format = AuditFormatNamed(*v);
                if (!format) return UsageError{"--format must be text, csv, json or junit, not \"" + *v + "\""};
                parsed.format = *format;
            } else if (name == "-o" || name == "--output") {
                if (v->empty()) return UsageError{name + " needs a file name"};
                parsed.output = *v;
            } else {
                unsigned jobs = 0;
                // from_chars into an unsigned value rejects a sign or leading spaces, and it
                // reports out of range on overflow. The end check rejects trailing text such as
                // "4x", and the range check accepts 1 to 1024.
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), jobs);
                if (ec != std::errc() || end != v->data() + v->size() || jobs == 0 || jobs > 1024)
                    return UsageError{name + " must be a number of threads from 1 to 1024"};
                parsed.audit.jobs = jobs;
            }
        } else {
            // Returns at the first unknown option, even if later arguments would be valid.
            return UsageError{"unknown option " + name + " (see --help)"};
        }
        if (error) return *error;
    }
    // "--help" or "--version" alone passes without a path; the caller decides which of them to act
    // on.
    if (!parsed.help && !parsed.version && parsed.audit.paths.empty())
        return UsageError{"no page or folder to check (see --help)"};
    return parsed;
}

std::string CheckHelpText() {
    return "Usage: quillane-check [options] PATH...\n"
           "Checks the links of Web pages on the local disk, offline; remote links are never fetched.\n"
           "A PATH that is a page checks that page; a folder checks the site reached from its\n"
           "index page, following its links to the folder's other pages.\n"
           "\n"
           "Besides missing files it reports links whose #fragment names no element of the page,\n"
           "links to a file that exists only in another letter case (\"Wrong case\"), and pages\n"
           "that cannot be read.\n"
           "\n"
           "Options:\n"
           "  --all                 check every page of the folder and its subfolders\n"
           "  --index NAMES         index page names, comma-separated (default index.html,index.htm)\n"
           "  --root DIR            where links starting with \"/\" start (default: the checked folder)\n"
           "  --orphans             list the folder's pages and pictures that nothing links to\n"
           "  --html                also check each page's HTML and list its errors and warnings\n"
           "  --html-level LEVEL    error: errors only; warning: errors and warnings (default)\n"
           "  --format FORMAT       text (default), csv, json or junit\n"
           "  -o, --output FILE     write the results to FILE instead of standard output\n"
           "  --list-remote         list remote links as \"Unverified remote link\"\n"
           "  -j, --jobs N          threads reading pages (default: one per core)\n"
           "  -h, --help            show this help\n"
           "      --version         show the version\n"
           "\n"
           "Exit status: 0 when nothing is found, 1 when problems are found, 2 on a usage or\n"
           "I/O error (with a one-line reason on standard error).\n"
           "\n"
           "Example for CI:  quillane-check --format junit -o report.xml site/\n";
}

}  // namespace quillane
