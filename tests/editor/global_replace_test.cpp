/*
 * Tests `GlobalReplace`, which reads each listed file, replaces the search text using the Match
 * Case setting of a shared `FindState`, and writes changed files back with a CRLF line end. It
 * reports each failure when it happens and ends with one summary message. The result counts
 * changed files, replacements and skipped files, and records an outcome per file and whether the
 * run was stopped. Progress callbacks report files done, ask whether to stop, and signal the end
 * before the summary is shown. Other tests check that failed, refused or unmatched files stay
 * byte-identical, that no temporary files are left, and that permissions are kept.
 */
#include "editor/global_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/file_size_limit.h"
#include "editor/find_state.h"
#include "editor/hostile_files.h"
#include "editor/temp_folder.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::ReadAll;
using testing::TempFolder;

// Gathers the state, the scripted message boxes and the last result, so that one object can run
// several replaces in a row.
struct ReplaceRun {
    FindState state;
    testing::ScriptedMessageBoxes messages;
    GlobalReplaceResult result;

    void replace(std::vector<std::string> files, std::string find, std::string with, const GlobalReplaceProgress& p = {}) {
        result = GlobalReplace(state, {std::move(files), std::move(find), std::move(with)}, messages, p);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages.shown) out.push_back(m.text);
        return out;
    }
};

// Two files and three matches in total, including a lower-case `<b>` (Match Case is off) and a
// match at offset 0. The closing message counts files changed, replacements and files listed.
TEST(GlobalReplaceTest, ReplacesInEveryFileAndAddsTheLineEnd) {
    TempFolder dir;
    std::string a = dir.write("a.htm", "<b>x</b> and <B>y</B>");
    std::string b = dir.write("b.html", "<B>first");
    ReplaceRun run;
    run.replace({a, b}, "<B>", "<STRONG>");
    EXPECT_EQ(ReadAll(a), "<STRONG>x</b> and <STRONG>y</B>\r\n");  // MatchCase 0: <b> too
    EXPECT_EQ(ReadAll(b), "<STRONG>first\r\n");                     // a match at the very first character
    EXPECT_EQ(run.result.changed, 2u);
    EXPECT_EQ(run.result.replacements, 3u);
    ASSERT_EQ(run.texts().size(), 1u);
    EXPECT_EQ(run.texts()[0], "Text has been replaced in all files.\n\n2 files changed (3 replacements) of 2.");
    EXPECT_EQ(run.state.findWhat, "<B>");
    EXPECT_EQ(run.state.lastFindText, "<B>");
}

TEST(GlobalReplaceTest, MatchCaseFromTheSharedState) {
    TempFolder dir;
    std::string a = dir.write("a.htm", "<b><B>");
    ReplaceRun run;
    run.state.matchCase = true;
    run.replace({a}, "<B>", "<I>");
    EXPECT_EQ(ReadAll(a), "<b><I>\r\n");
}

// Text inserted by a replacement is not searched again, so "aaa" becomes six "a"s after exactly
// three replacements. An empty replacement deletes each match.
TEST(GlobalReplaceTest, AReplacementHoldingTheTextEnds) {
    TempFolder dir;
    std::string a = dir.write("a.htm", "aaa");
    ReplaceRun run;
    run.replace({a}, "a", "aa");
    EXPECT_EQ(ReadAll(a), "aaaaaa\r\n");
    EXPECT_EQ(run.result.replacements, 3u);
    std::string b = dir.write("b.htm", "a-a");
    run.replace({b}, "a", "");
    EXPECT_EQ(ReadAll(b), "-\r\n");
}

TEST(GlobalReplaceTest, NoFileSelectedShowsOnlyTheClosingMessage) {
    ReplaceRun run;
    bool finished = false;
    GlobalReplaceProgress progress;
    // The test checks that `finished` is called before the summary message is shown.
    progress.finished = [&] {
        finished = true;
        EXPECT_TRUE(run.messages.shown.empty());  // "&Done" before the message
    };
    run.replace({}, "x", "y", progress);
    EXPECT_TRUE(finished);
    EXPECT_EQ(run.texts(), (std::vector<std::string>{"Text has been replaced in all files.\n\n0 files changed (0 replacements) of 0."}));
}

// An empty search text leaves the file without even a CRLF added, and only the summary is shown.
TEST(GlobalReplaceTest, EmptyTextToFindTouchesNothing) {
    TempFolder dir;
    std::string a = dir.write("a.htm", "abc");
    ReplaceRun run;
    run.replace({a}, "", "y");
    EXPECT_EQ(ReadAll(a), "abc");
    EXPECT_EQ(run.texts().size(), 1u);
}

// A file without a match is not rewritten, gains no line end, and is listed separately in the
// summary.
TEST(GlobalReplaceTest, FilesWithoutTheTextStayAsTheyWere) {
    TempFolder dir;
    std::string a = dir.write("a.htm", "nothing here");
    struct stat before {};
    stat(a.c_str(), &before);
    ReplaceRun run;
    run.replace({a}, "zzz", "y");
    EXPECT_EQ(ReadAll(a), "nothing here");
    EXPECT_EQ(run.result.files[0].outcome, ReplaceOutcome::NoMatch);
    EXPECT_EQ(run.texts()[0], "Text has been replaced in all files.\n\n0 files changed (0 replacements) of 1.\n"
                              "1 file without the text, left as they were.");
}

// Each file fails for a different reason. The 64001-byte file is refused, while the 64000-byte one
// is replaced. A missing path and a pipe cannot be opened, and a read-only file is refused. Each
// failure has its own message in list order, the summary lists every skipped file with its reason,
// and the good files are still written.
TEST(GlobalReplaceTest, EveryFailureIsToldAndTheRestGoesOn) {
    TempFolder dir;
    std::string big = dir.write("big.htm", std::string(64001, 'x'));
    std::string edge = dir.write("edge.htm", std::string(63999, 'y') + "x");
    std::string missing = dir.path("missing.htm");
    std::string pipe = testing::MakePipe(dir, "pipe.htm");
    std::string readOnly = dir.write("ro.htm", "x");
    chmod(readOnly.c_str(), 0444);
    std::string good = dir.write("good.htm", "x");
    ReplaceRun run;
    run.replace({big, missing, pipe, readOnly, edge, good}, "x", "z");
    EXPECT_EQ(ReadAll(big), std::string(64001, 'x'));
    EXPECT_EQ(ReadAll(readOnly), "x");
    EXPECT_EQ(ReadAll(edge), std::string(63999, 'y') + "z\r\n");
    EXPECT_EQ(ReadAll(good), "z\r\n");
    const std::vector<std::string> expected = {
        "Quillane cannot open documents larger than 64K.",
        "Can't open file: " + missing,
        "Can't open file: " + pipe,
        "Read only file.  Use Save As to save the file.",
        "Text has been replaced in all files.\n\n2 files changed (2 replacements) of 6.\n4 files skipped, unchanged:\n" +
            big + ": Quillane cannot open documents larger than 64K.\n" + missing + ": Can't open file: " + missing +
            "\n" + pipe + ": Can't open file: " + pipe + "\n" + readOnly +
            ": Read only file.  Use Save As to save the file.",
    };
    EXPECT_EQ(run.texts(), expected);
    EXPECT_EQ(run.result.skipped, 4u);
    // No temporary file is left behind.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"big.htm", "edge.htm", "pipe.htm", "ro.htm", "good.htm"}));
}

TEST(GlobalReplaceTest, AFailedWriteLeavesTheFileByteIdentical) {
    TempFolder dir;
    std::string small = dir.write("small.htm", "x");
    std::string large = dir.write("large.htm", std::string(3000, 'x'));
    ReplaceRun run;
    {
        // While this limit is in force, writing "yy" for each of the 3000 bytes of the large file
        // fails, but the small file's four bytes fit. The limit ends at the closing brace.
        testing::FileSizeLimit limit(2048);
        run.replace({small, large}, "x", "yy");
    }
    EXPECT_EQ(ReadAll(small), "yy\r\n");
    EXPECT_EQ(ReadAll(large), std::string(3000, 'x'));
    // One message for the failed write, with an exclamation icon and the application title, and
    // then the summary.
    ASSERT_EQ(run.messages.shown.size(), 2u);
    EXPECT_EQ(run.messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(run.messages.shown[0].title, "Quillane");
    EXPECT_EQ(run.result.files[1].outcome, ReplaceOutcome::WriteFailed);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"small.htm", "large.htm"}));
}

// The bytes around the matches are written back unchanged, including a Latin-1 byte and bytes that
// are not valid UTF-8.
TEST(GlobalReplaceTest, KeepsTheEncodingAndInvalidBytes) {
    TempFolder dir;
    std::string latin = dir.write("latin.htm", "caf\xe9 <B>");
    std::string broken = dir.write("broken.htm", "\xff\xfe<B>\xc3");
    ReplaceRun run;
    run.replace({latin, broken}, "<B>", "<I>");
    EXPECT_EQ(ReadAll(latin), "caf\xe9 <I>\r\n");
    EXPECT_EQ(ReadAll(broken), "\xff\xfe<I>\xc3\r\n");
}

TEST(GlobalReplaceTest, StopKeepsTheFilesDone) {
    TempFolder dir;
    std::vector<std::string> files;
    for (int i = 0; i < 5; ++i) files.push_back(dir.write("p" + std::to_string(i) + ".htm", "x"));
    ReplaceRun run;
    GlobalReplaceProgress progress;
    std::size_t done = 0;
    // The test records the number of files done and checks that the total is always five.
    progress.files = [&](std::size_t n, std::size_t total, std::size_t) {
        done = n;
        EXPECT_EQ(total, 5u);
    };
    // The stop request becomes true once two files are reported done, so two files are changed and
    // the other three are left as they were.
    progress.stopRequested = [&] { return done == 2; };
    run.replace(files, "x", "y", progress);
    EXPECT_TRUE(run.result.stopped);
    EXPECT_EQ(ReadAll(files[1]), "y\r\n");
    EXPECT_EQ(ReadAll(files[2]), "x");
    EXPECT_EQ(run.texts()[0], "Global replace was stopped.\n\n2 files changed (2 replacements) of 5.\n3 files were not reached.");
}

// Fifty files with alternating 0600 and 0644 modes are each rewritten in place with their mode
// kept, and no extra files are left in the folder.
TEST(GlobalReplaceTest, ManyFilesInOneBatchKeepTheirPermissions) {
    TempFolder dir;
    std::vector<std::string> files;
    for (int i = 0; i < 50; ++i) {
        files.push_back(dir.write("f" + std::to_string(i) + ".htm", "old " + std::to_string(i)));
        chmod(files.back().c_str(), i % 2 ? 0600 : 0644);
    }
    ReplaceRun run;
    run.replace(files, "old", "new");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ReadAll(files[i]), "new " + std::to_string(i) + "\r\n");
        struct stat st {};
        stat(files[i].c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, i % 2 ? 0600u : 0644u);
    }
    EXPECT_EQ(dir.names().size(), 50u);
}

}  // namespace
}  // namespace quillane
