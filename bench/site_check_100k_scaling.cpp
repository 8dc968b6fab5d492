// SiteCheck of a generated 100,000-page site against ten times the same
// check of a 10,000-page one, in the same run: the cost must grow linearly.
// Both find exactly the generator's missing targets.
//
// Prints "site_check_100k_scaling: <time 100k / (10 x time 10k)>" (target:
// at most 1.2) on stdout; times and peak memory on stderr.
#include <cstdio>
#include <cstring>
#include <string>

#include "core_bench_support.h"
#include "site_check_runs.h"
#include "site_generator.h"

using namespace quillane;

namespace {

bench::CheckRun Best(const std::string& folder, const std::string& work, int runs) {
    bench::CheckRun best = bench::RunQuillane(folder, work);
    for (int k = 1; k < runs; ++k) {
        bench::CheckRun again = bench::RunQuillane(folder, work);
        if (again.seconds < best.seconds) best = again;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--check") == 0) return bench::RunCheckChild(argv[2], argv[3]);
    bench::core::ScratchFolder root;
    const bench::GeneratedSite small = bench::GenerateSite(root.file("small/"), 20, 5, 100);
    const bench::GeneratedSite large = bench::GenerateSite(root.file("large/"), 20, 5, 1000);
    const bench::CheckRun ten = Best(small.folder, root.path, 3);
    const bench::CheckRun hundred = Best(large.folder, root.path, 2);
    if (!ten.ran || !hundred.ran) {
        std::fprintf(stderr, "site_check_100k_scaling: the site check failed\n");
        return 1;
    }
    const bool agree = bench::SameMissing("10k", small.missing, ten.missing) &
                       bench::SameMissing("100k", large.missing, hundred.missing);
    std::fprintf(stderr, "%zu pages %.0f ms %.0f MB; %zu pages %.0f ms %.0f MB\n", small.pages, ten.seconds * 1e3,
                 ten.peakMegabytes, large.pages, hundred.seconds * 1e3, hundred.peakMegabytes);
    std::printf("site_check_100k_scaling: %.2f%s\n", hundred.seconds / (10 * ten.seconds),
                agree ? "" : " RESULTS DIFFER");
    return agree ? 0 : 1;
}
