#pragma once
// Runs of quillane-check for the command-line benchmarks: the program as a
// user starts it, its CSV read back into the set of missing targets and of
// broken fragments, relative to the site.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "site/link_target.h"
#include "site_check_runs.h"

namespace quillane::bench {

struct CliRun {
    CheckRun run;
    std::set<std::string> brokenFragments;  // "page.htm#part"
    std::size_t htmlMessages = 0;
};

// The fields of one CSV record (no line breaks inside fields).
inline std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += '"', ++i;
            else if (c == '"') quoted = false;
            else fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

inline CliRun RunQuillaneCheck(const std::string& folder, const std::string& work, std::vector<std::string> options) {
    CliRun cli;
    const std::string out = work + "/quillane-check.csv";
    std::vector<std::string> argv{QUILLANE_CHECK, "--format", "csv"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(folder);
    int status = 0;
    if (!RunTimed(argv, out, cli.run.seconds, cli.run.peakMegabytes, status)) return cli;
    cli.run.ran = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        // kind,link,page,line,column,status,message
        const std::vector<std::string> f = CsvFields(line);
        if (f.size() < 7) continue;
        if (f[0] == "html") {
            ++cli.htmlMessages;
            continue;
        }
        const std::string target =
            NormalizeLink(LinkFilePart(f[1]), folder + FolderPartOf(f[2]), folder).substr(folder.size());
        if (f[5] == "Broken fragment") cli.brokenFragments.insert(target + f[1].substr(f[1].find('#')));
        else cli.run.missing.insert(target);
    }
    return cli;
}

}  // namespace quillane::bench
