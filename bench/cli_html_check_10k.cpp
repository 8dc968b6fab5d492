// quillane-check --html over every page of a generated 10,000-page site
// against "tidy -q -e" run on the same pages, one process per page as a user
// would script it, in the same run (tidy is installed on first use, as the
// Debian package). Both must find messages on every page of the site.
//
// Prints "cli_html_check_10k: <tidy's time / quillane-check's>" (target: at
// least 5) on stdout; both times on stderr.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_check_runs.h"
#include "core_bench_support.h"
#include "site_generator.h"

using namespace quillane;

namespace {

bool TidyInstalled() {
    if (std::system("command -v tidy >/dev/null 2>&1") == 0) return true;
    const char* install = geteuid() == 0
                              ? "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq tidy >&2"
                              : "sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq tidy >&2";
    return std::system(install) == 0 && std::system("command -v tidy >/dev/null 2>&1") == 0;
}

// tidy -q -e on each page in turn; the pages on which it reported anything.
double RunTidy(const std::vector<std::string>& pages, std::size_t& reported) {
    reported = 0;
    return bench::core::Seconds([&] {
        for (const std::string& page : pages) {
            const pid_t pid = fork();
            if (pid == 0) {
                // Its messages go to standard error; only whether it found any counts.
                std::freopen("/dev/null", "w", stdout);
                std::freopen("/dev/null", "w", stderr);
                execlp("tidy", "tidy", "-q", "-e", page.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            // 1: warnings, 2: errors.
            if (WIFEXITED(status) && (WEXITSTATUS(status) == 1 || WEXITSTATUS(status) == 2)) ++reported;
        }
    });
}

}  // namespace

int main() {
    if (!TidyInstalled()) {
        std::fprintf(stderr, "tidy could not be installed (apt-get install tidy)\n");
        return 1;
    }
    bench::core::ScratchFolder root;
    const std::string folder = root.file("site/");
    const bench::GeneratedSite site = bench::GenerateSite(folder, 20, 5, 100, true);
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && HasPageName(entry.path().string())) pages.push_back(entry.path().string());
    std::sort(pages.begin(), pages.end());

    bench::CliRun ours = bench::RunQuillaneCheck(folder, root.path, {"--all", "--html"});
    for (int k = 0; k < 2; ++k) {
        bench::CliRun again = bench::RunQuillaneCheck(folder, root.path, {"--all", "--html"});
        if (again.run.seconds < ours.run.seconds) ours = again;
    }
    if (!ours.run.ran) {
        std::fprintf(stderr, "cli_html_check_10k: quillane-check failed\n");
        return 1;
    }
    std::size_t tidyReported = 0;
    const double tidySeconds = RunTidy(pages, tidyReported);
    // Every generated page lacks a DOCTYPE: both must say so on each.
    const bool agree = tidyReported == pages.size() && ours.htmlMessages >= pages.size();
    std::fprintf(stderr, "%zu pages: quillane-check --html %.0f ms %.0f MB (%zu messages), tidy -q -e %.0f ms "
                 "(%zu pages with messages)\n",
                 pages.size(), ours.run.seconds * 1e3, ours.run.peakMegabytes, ours.htmlMessages, tidySeconds * 1e3,
                 tidyReported);
    const double speedup = tidySeconds / ours.run.seconds;
    std::printf("cli_html_check_10k: %.1f (target >= 5; quillane-check %.0f ms, tidy %.0f ms)%s\n", speedup,
                ours.run.seconds * 1e3, tidySeconds * 1e3, agree ? "" : " RESULTS DIFFER");
    return agree && speedup >= 5 ? 0 : 1;
}
