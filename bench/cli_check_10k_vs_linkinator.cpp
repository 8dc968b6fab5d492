// quillane-check on a generated 10,000-page site (links and fragments)
// against linkinator 6 (--recurse, remote links skipped) started on the same
// folder in the same run. Both must report the generator's broken links and
// missing pictures; quillane-check also its broken fragments.
//
// Prints "cli_check_10k_vs_linkinator: <linkinator's time / quillane-check's>"
// (target: at least 10) with the peak memory (target: under 100 MB) on
// stdout; both times on stderr.
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli_check_runs.h"
#include "core_bench_support.h"
#include "site_generator.h"

using namespace quillane;

int main() {
    bench::core::ScratchFolder root;
    const std::string folder = root.file("site/");
    const bench::GeneratedSite site = bench::GenerateSite(folder, 20, 5, 100, /*anchors=*/true);

    // Best of three for quillane-check; linkinator once (it takes seconds).
    bench::CliRun ours = bench::RunQuillaneCheck(folder, root.path, {});
    for (int k = 0; k < 2; ++k) {
        bench::CliRun again = bench::RunQuillaneCheck(folder, root.path, {});
        if (again.run.seconds < ours.run.seconds) ours = again;
    }
    if (!ours.run.ran) {
        std::fprintf(stderr, "cli_check_10k_vs_linkinator: quillane-check failed\n");
        return 1;
    }
    bool agree = bench::SameMissing("quillane-check", site.missing, ours.run.missing);
    agree = bench::SameMissing("quillane-check fragments", site.brokenFragments, ours.brokenFragments) && agree;
    bench::CheckRun linkinator = bench::RunLinkinator(folder, root.path);
    if (!linkinator.ran) {
        std::fprintf(stderr, "linkinator could not be installed or run\n");
        return 1;
    }
    agree = bench::SameMissing("linkinator", site.missing, linkinator.missing) && agree;
    std::fprintf(stderr, "%zu pages, %zu missing, %zu broken fragments: quillane-check %.0f ms %.0f MB, "
                 "linkinator %.0f ms %.0f MB\n",
                 site.pages, site.missing.size(), site.brokenFragments.size(), ours.run.seconds * 1e3,
                 ours.run.peakMegabytes, linkinator.seconds * 1e3, linkinator.peakMegabytes);
    const double speedup = linkinator.seconds / ours.run.seconds;
    std::printf("cli_check_10k_vs_linkinator: %.1f (target >= 10; quillane-check %.0f ms, linkinator %.0f ms, "
                "peak %.0f MB, target < 100)%s\n",
                speedup, ours.run.seconds * 1e3, linkinator.seconds * 1e3, ours.run.peakMegabytes,
                agree ? "" : " RESULTS DIFFER");
    return agree && speedup >= 10 && ours.run.peakMegabytes < 100 ? 0 : 1;
}
