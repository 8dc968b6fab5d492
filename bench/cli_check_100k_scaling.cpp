// quillane-check on a generated 100,000-page site against ten times the same
// check of a 10,000-page one, in the same run: the cost must grow linearly.
// Both find exactly the generator's broken links and fragments.
//
// Prints "cli_check_100k_scaling: <time 100k / (10 x time 10k)>" (target: at
// most 1.2) on stdout; times and peak memory on stderr.
#include <cstdio>
#include <string>

#include "cli_check_runs.h"
#include "core_bench_support.h"
#include "site_generator.h"

using namespace quillane;

namespace {

bench::CliRun Best(const std::string& folder, const std::string& work, int runs) {
    bench::CliRun best = bench::RunQuillaneCheck(folder, work, {});
    for (int k = 1; k < runs; ++k) {
        bench::CliRun again = bench::RunQuillaneCheck(folder, work, {});
        if (again.run.seconds < best.run.seconds) best = again;
    }
    return best;
}

}  // namespace

int main() {
    bench::core::ScratchFolder root;
    const bench::GeneratedSite small = bench::GenerateSite(root.file("small/"), 20, 5, 100, true);
    const bench::GeneratedSite large = bench::GenerateSite(root.file("large/"), 20, 5, 1000, true);
    const bench::CliRun ten = Best(small.folder, root.path, 3);
    const bench::CliRun hundred = Best(large.folder, root.path, 2);
    if (!ten.run.ran || !hundred.run.ran) {
        std::fprintf(stderr, "cli_check_100k_scaling: quillane-check failed\n");
        return 1;
    }
    bool agree = bench::SameMissing("10k", small.missing, ten.run.missing);
    agree = bench::SameMissing("10k fragments", small.brokenFragments, ten.brokenFragments) && agree;
    agree = bench::SameMissing("100k", large.missing, hundred.run.missing) && agree;
    agree = bench::SameMissing("100k fragments", large.brokenFragments, hundred.brokenFragments) && agree;
    std::fprintf(stderr, "%zu pages %.0f ms %.0f MB; %zu pages %.0f ms %.0f MB\n", small.pages, ten.run.seconds * 1e3,
                 ten.run.peakMegabytes, large.pages, hundred.run.seconds * 1e3, hundred.run.peakMegabytes);
    const double ratio = hundred.run.seconds / (10 * ten.run.seconds);
    std::printf("cli_check_100k_scaling: %.2f (target <= 1.2)%s\n", ratio, agree ? "" : " RESULTS DIFFER");
    return agree && ratio <= 1.2 ? 0 : 1;
}
