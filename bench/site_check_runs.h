#pragma once
// Runs of a site check for the site benchmarks, each in a process of its own
// so that its time and peak memory are its own: Quillane's SiteCheck (this
// benchmark started again with --check), linkinator 6 (installed from npm
// into a folder beside the benchmark) and linkchecker (the Debian package).
// Each gives the set of missing targets it found, relative to the site.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "site/check_rows.h"
#include "site/link_target.h"
#include "site/site_check.h"

namespace quillane::bench {

struct CheckRun {
    bool ran = false;
    double seconds = 0;
    double peakMegabytes = 0;
    std::set<std::string> missing;
};

inline std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// Starts argv with stdout to outPath; waits; time and peak memory.
inline bool RunTimed(const std::vector<std::string>& argv, const std::string& outPath, double& seconds,
                     double& peakMegabytes, int& status) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = open("/dev/null", O_WRONLY);
        if (out >= 0) dup2(out, 1);
        if (null >= 0) dup2(null, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) < 0) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakMegabytes = usage.ru_maxrss / 1024.0;
    return true;
}

inline std::string FolderPartOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

inline std::string PercentDecoded(const std::string& s) { return LinkFilePart(s); }

// The --check child: the site check, then the missing targets one a line.
inline int RunCheckChild(const std::string& mainPage, const std::string& folder) {
    SiteCheckResult result = SiteCheck(mainPage, folder);
    for (const CheckRow& row : result.rows) {
        if (row.icon == CheckIcon::NotChecked) continue;
        std::string target = NormalizeLink(LinkFilePart(row.link), FolderPartOf(row.third), folder);
        std::printf("%s\n", target.substr(folder.size()).c_str());
    }
    return result.reportError.empty() ? 0 : 2;
}

inline std::set<std::string> Lines(const std::string& path) {
    std::set<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

inline CheckRun RunQuillane(const std::string& folder, const std::string& work) {
    CheckRun run;
    int status = 0;
    const std::string out = work + "/quillane.txt";
    if (!RunTimed({SelfPath(), "--check", folder + "index.html", folder}, out, run.seconds, run.peakMegabytes, status))
        return run;
    run.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.missing = Lines(out);
    return run;
}

// linkinator 6 in <benchmark folder>/linkinator, installed on first use.
inline std::string LinkinatorProgram() {
    const std::string dir = std::filesystem::path(SelfPath()).parent_path().string() + "/linkinator";
    const std::string program = dir + "/node_modules/.bin/linkinator";
    if (!std::filesystem::exists(program)) {
        std::filesystem::create_directories(dir);
        const std::string install = "npm install --prefix '" + dir + "' --no-audit --no-fund --silent linkinator@6 >&2";
        if (std::system(install.c_str()) != 0 || !std::filesystem::exists(program)) return {};
    }
    return program;
}

// The CSV columns url,status,state,parent[,...]; the broken ones relative to
// the site the server made of the folder.
inline CheckRun RunLinkinator(const std::string& folder, const std::string& work) {
    CheckRun run;
    const std::string program = LinkinatorProgram();
    if (program.empty()) return run;
    int status = 0;
    const std::string out = work + "/linkinator.csv";
    if (!RunTimed({program, folder, "--recurse", "--skip", "^(?!http://localhost)", "--format", "CSV",
                   "--concurrency", "100"},
                  out, run.seconds, run.peakMegabytes, status))
        return run;
    run.ran = WIFEXITED(status);  // it exits 1 when it finds broken links
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        if (cells.size() < 3 || cells[2] != "BROKEN") continue;
        std::string url = cells[0];
        if (url.size() >= 2 && url.front() == '"' && url.back() == '"') url = url.substr(1, url.size() - 2);
        // Given a folder, it names what it found by the folder's path.
        std::string bare = folder.substr(0, folder.size() - 1);
        if (url.starts_with(folder)) url = url.substr(folder.size());
        else if (url.starts_with(bare.substr(1) + "/")) url = url.substr(bare.size());
        else if (auto host = url.find("://"); host != std::string::npos) url = url.substr(url.find('/', host + 3) + 1);
        run.missing.insert(PercentDecoded(url));
    }
    return run;
}

// linkchecker's CSV (';' separated, '#' comments): url is column 8, valid
// column 7; only what is not valid is written.
inline CheckRun RunLinkchecker(const std::string& folder, const std::string& work) {
    CheckRun run;
    if (std::system("command -v linkchecker >/dev/null 2>&1") != 0) return run;
    int status = 0;
    const std::string out = work + "/linkchecker.csv";
    if (!RunTimed({"linkchecker", "--no-status", "--no-warnings", "-o", "csv", "--ignore-url=^mailto:",
                   "--ignore-url=^https?:", "file://" + folder + "index.html"},
                  out, run.seconds, run.peakMegabytes, status))
        return run;
    run.ran = WIFEXITED(status);
    std::ifstream in(out);
    const std::string prefix = "file://" + folder;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ';');) cells.push_back(cell);
        if (cells.size() < 8 || cells[6] != "False") continue;
        if (cells[7].starts_with(prefix)) run.missing.insert(PercentDecoded(cells[7].substr(prefix.size())));
    }
    return run;
}

// Prints what one set has that the other lacks; true when they agree.
inline bool SameMissing(const char* name, const std::set<std::string>& expected, const std::set<std::string>& found) {
    std::size_t missed = 0, extra = 0;
    for (const auto& m : expected)
        if (!found.contains(m) && missed++ < 3) std::fprintf(stderr, "  %s misses %s\n", name, m.c_str());
    for (const auto& m : found)
        if (!expected.contains(m) && extra++ < 3) std::fprintf(stderr, "  %s also reports %s\n", name, m.c_str());
    const std::size_t differences = missed + extra;
    if (differences) std::fprintf(stderr, "%s: %zu differences\n", name, differences);
    return differences == 0;
}

}  // namespace quillane::bench
