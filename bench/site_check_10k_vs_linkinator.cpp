// SiteCheck of a generated 10,000-page site (report files included) against
// linkinator 6 started on the same folder (--recurse, remote links skipped)
// and linkchecker, in the same run. All must report the same set of broken
// links and missing pictures, the generator's; any difference is printed.
//
// Prints "site_check_10k_vs_linkinator: <Quillane's time / linkinator's>"
// (target: at most 0.1) on stdout; times and peak memory on stderr.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core_bench_support.h"
#include "site_check_runs.h"
#include "site_generator.h"

using namespace quillane;

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--check") == 0) return bench::RunCheckChild(argv[2], argv[3]);
    bench::core::ScratchFolder root;
    // linkchecker, started as the superuser, reads as nobody.
    std::filesystem::permissions(root.path, std::filesystem::perms(0755));
    const std::string folder = root.file("site/");
    const bench::GeneratedSite site = bench::GenerateSite(folder, 20, 5, 100);

    // Best of three for Quillane; the others once (they take seconds).
    bench::CheckRun ours = bench::RunQuillane(folder, root.path);
    for (int k = 0; k < 2; ++k) {
        bench::CheckRun again = bench::RunQuillane(folder, root.path);
        if (again.seconds < ours.seconds) ours = again;
    }
    if (!ours.ran) {
        std::fprintf(stderr, "site_check_10k_vs_linkinator: the site check failed\n");
        return 1;
    }
    bool agree = bench::SameMissing("Quillane", site.missing, ours.missing);
    bench::CheckRun linkinator = bench::RunLinkinator(folder, root.path);
    if (linkinator.ran) agree = bench::SameMissing("linkinator", site.missing, linkinator.missing) && agree;
    else std::fprintf(stderr, "linkinator could not be installed or run\n");
    bench::CheckRun linkchecker = bench::RunLinkchecker(folder, root.path);
    if (linkchecker.ran) agree = bench::SameMissing("linkchecker", site.missing, linkchecker.missing) && agree;
    else std::fprintf(stderr, "linkchecker is not installed (apt-get install linkchecker)\n");

    std::fprintf(stderr, "%zu pages, %zu missing: Quillane %.0f ms %.0f MB, linkinator %.0f ms %.0f MB, "
                 "linkchecker %.0f ms %.0f MB\n",
                 site.pages, site.missing.size(), ours.seconds * 1e3, ours.peakMegabytes, linkinator.seconds * 1e3,
                 linkinator.peakMegabytes, linkchecker.seconds * 1e3, linkchecker.peakMegabytes);
    if (!linkinator.ran) return 1;
    std::printf("site_check_10k_vs_linkinator: %.3f (linkchecker %.4f, peak %.0f MB)%s\n",
                ours.seconds / linkinator.seconds, linkchecker.ran ? ours.seconds / linkchecker.seconds : 0.0,
                ours.peakMegabytes, agree ? "" : " RESULTS DIFFER");
    return agree ? 0 : 1;
}
