// The recovery copy of a modified 5 MB document (the header, the text, the
// atomic replace of the copy's file), against plainly writing the same text
// to a temporary file, syncing it and renaming it over the target: the least
// an atomic write does. It runs a few seconds after the last change, never on
// a keystroke.
//
// The sides alternate, each is timed several times and the best run of each
// counts. Prints "recovery_write_5mb: <ratio>" on stdout; the timings go to
// stderr.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core_bench_support.h"
#include "editor/file_bytes.h"
#include "editor/recovery_copy.h"
#include "editor/recovery_folder.h"
#include "plain_write.h"

using namespace quillane;
using bench::core::Seconds;

namespace {

constexpr std::size_t kPageBytes = 5u * 1024 * 1024;
constexpr int kRuns = 9;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "recovery_write_5mb: %s\n", what);
    std::exit(1);
}

void PlainWrite(const std::string& target, std::string_view bytes) {
    if (!bench::PlainAtomicWrite(target, bytes, 0600)) Fail("cannot write plainly");
}

std::string Page() {
    std::string page = "<html><body><table>\r\n";
    for (int row = 0; page.size() < kPageBytes; ++row)
        page += "<tr><td class=\"c\">row " + std::to_string(row) + "</td><td>caf\xc3\xa9 &amp; more</td></tr>\r\n";
    return page;
}

}  // namespace

int main() {
    bench::core::ScratchFolder scratch;
    if (scratch.path.empty()) Fail("no scratch folder");
    RecoveryFolder recovery;
    if (!recovery.open(scratch.file("recovery"))) Fail("cannot open the recovery folder");
    const std::string page = Page();
    const std::string plain = scratch.file("plain.htm");

    double copy = 1e30, bare = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        auto recoveryWrite = [&] {
            copy = std::min(copy, Seconds([&] {
                if (!recovery.write(1, EncodeRecoveryCopy(std::nullopt, "Untitled:1", TextEncoding::Utf8, 0, page)).ok())
                    Fail("the recovery write failed");
            }));
        };
        auto plainly = [&] { bare = std::min(bare, Seconds([&] { PlainWrite(plain, page); })); };
        if (run % 2 == 0) {
            recoveryWrite();
            plainly();
        } else {
            plainly();
            recoveryWrite();
        }
    }
    recovery.remove(1);
    std::fprintf(stderr, "%zu bytes, best of %d: recovery copy %.1f ms, plain write+fsync+rename %.1f ms\n", page.size(),
                 kRuns, copy * 1e3, bare * 1e3);
    std::printf("recovery_write_5mb: %.2f\n", copy / bare);
    return 0;
}
