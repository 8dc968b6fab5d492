// Global replace of one word in all pages of a generated 10,000-page site
// through the core's replace operation (each file replaced atomically, all
// on the disk before the closing message), against `sed -i` over a copy of
// the same files. Both must give the same bytes, apart from the CR LF that
// every written file ends with. One write-and-flush per file is timed too,
// for the record.
//
// Prints "global_replace_10k_vs_sed: <ratio>" on stdout; timings on stderr.
#include <algorithm>
#include <chrono>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core_bench_support.h"
#include "editor/file_bytes.h"
#include "editor/find_state.h"
#include "editor/global_replace.h"
#include "site_generator.h"

using namespace quillane;
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "global_replace_10k_vs_sed: %s\n", what.c_str());
    std::exit(1);
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> PagesUnder(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".htm") out.push_back(entry.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Replaced(const std::string& folder, const std::string& path, const std::string& copy) {
    return copy + path.substr(folder.size());
}

}  // namespace

int main() {
    bench::core::ScratchFolder root;
    if (root.path.empty()) Fail("no folder for the site");
    const std::string ours = root.file("ours/");
    const std::string sedCopy = root.file("sed/");
    const std::string oneByOne = root.file("single/");
    bench::GenerateSite(ours, 20, 5, 100);
    fs::copy(ours, sedCopy, fs::copy_options::recursive);
    fs::copy(ours, oneByOne, fs::copy_options::recursive);
    const std::vector<std::string> pages = PagesUnder(ours);
    std::vector<std::string> before;
    for (const auto& page : pages) before.push_back(Slurp(page));
    const std::string word = "paragraph", with = "section";
    ::sync();

    FindState state;
    state.matchCase = true;  // sed compares exactly
    bench::core::RecordedMessages messages;
    GlobalReplaceResult result;
    // When the last file is staged, and when all are in place and flushed.
    auto start = std::chrono::steady_clock::now();
    double staged = 0, flushed = 0;
    GlobalReplaceProgress progress;
    progress.files = [&](std::size_t done, std::size_t total, std::size_t) {
        if (done == total) staged = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    progress.finished = [&] {
        flushed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double quillane =
        bench::core::Seconds([&] { result = GlobalReplace(state, {pages, word, with}, messages, progress); });
    if (result.changed != pages.size()) Fail("not every page was changed");
    if (messages.texts.size() != 1) Fail("messages besides the closing one");

    const std::string command = "find '" + sedCopy + "' -name '*.htm' -print0 | xargs -0 sed -i 's/" + word + "/" +
                                with + "/g'";
    const double sed = bench::core::Seconds([&] {
        if (std::system(command.c_str()) != 0) Fail("sed failed");
    });

    // One write and flush per file, what the batch saves: timed on a tenth
    // of the pages, counted for all.
    const std::size_t sample = pages.size() / 10;
    const double single = 10 * bench::core::Seconds([&] {
        for (std::size_t i = 0; i < sample; ++i) {
            const std::string path = Replaced(ours, pages[i], oneByOne);
            std::string text = before[i];
            for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size()))
                text.replace(at, word.size(), with);
            text += "\r\n";
            if (!WriteFileAtomically(path, text).ok()) Fail("cannot write " + path);
        }
    });

    std::size_t differences = 0;
    for (const auto& page : pages) {
        const std::string mine = Slurp(page);
        const std::string theirs = Slurp(Replaced(ours, page, sedCopy));
        if (mine != theirs + "\r\n") {
            if (++differences <= 5) std::fprintf(stderr, "differs: %s\n", page.c_str());
        }
    }
    if (differences > 0) Fail(std::to_string(differences) + " pages differ from sed's");
    std::fprintf(stderr,
                 "%zu pages, %zu replacements: global replace %.0f ms (all staged at %.0f ms, flushed at %.0f ms), "
                 "sed -i %.0f ms, one atomic write+fsync per file would take %.0f ms\n",
                 pages.size(), result.replacements, quillane * 1e3, staged * 1e3, flushed * 1e3, sed * 1e3,
                 single * 1e3);
    std::printf("global_replace_10k_vs_sed: %.2f\n", quillane / sed);
    return 0;
}
