/*
 * Runs the built checker as a child process against small sites written into temporary folders,
 * and checks its exit status, standard output and standard error. Report output is compared with
 * golden files under the test data folder, or rewritten when QUILLANE_UPDATE_GOLDEN is set.
 * MakeStatusSite builds the site shared by the format tests; the other tests write their own pages
 * and then call RunCheck or TerminalErrors. Status 0 means no problems, 1 means problems were
 * found, and 2 means the check could not be run, for a usage or file error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "check_process.h"
#include "editor/hostile_files.h"
#include "editor/temp_folder.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

// Golden files sit under TEST_DATA_DIR/cli, so "site_report.txt" becomes TEST_DATA_DIR +
// "/cli/site_report.txt".
std::string GoldenPath(const std::string& name) { return std::string(TEST_DATA_DIR) + "/cli/" + name; }
std::string Golden(const std::string& name) { return FileText(GoldenPath(name)); }

// Compares with a golden file; QUILLANE_UPDATE_GOLDEN=1 writes it instead,
// for a change of output that is meant (then read the diff).
void ExpectGolden(const std::string& name, const std::string& actual) {
    // Only the presence of the variable is tested, so any value, even "0", switches to writing.
    if (std::getenv("QUILLANE_UPDATE_GOLDEN")) {
        // The temporary stream is flushed and closed at the end of the statement; binary mode
        // keeps the "\r\n" line ends of CSV output unchanged.
        std::ofstream(GoldenPath(name), std::ios::binary) << actual;
        return;
    }
    // The golden name is streamed so a failure says which file differed.
    EXPECT_EQ(actual, Golden(name)) << name;
}

// A site with a link of every status the check gives.
void MakeStatusSite(const TempFolder& dir) {
    fs::create_directories(dir.path("docs"));
    fs::create_directories(dir.path("nodocs"));
    fs::create_directories(dir.path("img"));
    fs::create_directories(dir.path("cgi-bin"));
    // Holds one link of each kind: fragments that exist and don't, a name in the wrong case,
    // folders with and without an index page, a root-relative link, a broken page and image, a
    // script present and absent (with a query string), remote and mail links, srcset, url() in
    // style, and a link inside a comment.
    dir.write("index.html",
              "<html><head><title>Home</title><link rel=stylesheet href=\"style.css\">\n"
              "<style>body { background: url('img/bg.png') }</style></head><body>\n"
              "<a href=\"page.htm#part\">fine</a> <a href=\"page.htm#nopart\">fragment</a> <a href=\"#top\">top</a>\n"
              "<a href=\"Page.htm\">case</a> <a href=\"docs/\">folder</a> <a href=\"nodocs/\">no index</a>\n"
              "<a href=\"/page.htm\">root</a> <a href=\"gone.htm\">broken</a> <img src=\"img/gone.gif\" alt=\"\">\n"
              "<a href=\"cgi-bin/form.cgi?a=1\">script</a> <a href=\"cgi-bin/none.pl\">no script</a>\n"
              "<a href=\"http://example.com/\">remote</a> <a href=\"mailto:me@example.com\">mail</a>\n"
              "<img src=\"img/logo.gif\" srcset=\"img/logo.gif 1x, img/big.gif 2x\" alt=\"\">\n"
              "<script src=\"app.js\"></script> <video poster=\"img/poster.jpg\"><source src=\"clip.mp4\"></video>\n"
              "<object data=\"movie.swf\"></object> <embed src=\"img/logo.gif\">\n"
              "<div style=\"background: url(img/none.png)\">x</div>\n"
              "<!-- <a href=\"commented.htm\">old</a> -->\n"
              "</body></html>\n");
    // page.htm carries the "part" id that "page.htm#part" needs, and links on to sub/deep.htm so a
    // page two steps from the index is reached.
    dir.write("page.htm", "<html><body><h2 id=\"part\">Part</h2><a href=\"index.html#top\">home</a>"
                          "<a href=\"sub/deep.htm\">deep</a></body></html>\n");
    fs::create_directories(dir.path("sub"));
    dir.write("sub/deep.htm", "<a href=\"../page.htm\">up</a> <a href=\"../nothere.htm\">no</a>\n");
    dir.write("docs/index.html", "<title>Docs</title>\n");
    dir.write("style.css", "body {}");
    dir.write("img/bg.png", "png");
    dir.write("img/logo.gif", "gif");
    // img/lonely.jpg and unlinked.htm are linked from nowhere, for the --orphans report.
    dir.write("img/lonely.jpg", "jpg");
    dir.write("unlinked.htm", "<title>Nobody links here</title>");
    // form.cgi exists while none.pl does not.
    dir.write("cgi-bin/form.cgi", "#!/bin/sh");
}

TEST(QuillaneCheckTest, EveryStatusInEachFormat) {
    TempFolder dir;
    MakeStatusSite(dir);
    // The same site is checked in all four formats; golden names map junit to .xml and text to
    // .txt, while csv and json keep their own names.
    for (const char* format : {"text", "csv", "json", "junit"}) {
        const CheckRun run = RunCheck({"--orphans", "--list-remote", "--format", format, "."}, dir.folder());
        EXPECT_EQ(run.status, 1) << format;
        EXPECT_EQ(run.err, "") << format;  // no progress line: standard error is no terminal
        const std::string extension = format == std::string("junit")  ? "xml"
                                      : format == std::string("text") ? "txt"
                                                                      : format;
        ExpectGolden("site_report." + extension, run.out);
    }
}

TEST(QuillaneCheckTest, ResultsGoToTheOutputFile) {
    TempFolder dir;
    MakeStatusSite(dir);
    // With -o, standard output stays empty and the file must match the golden file of the junit
    // run above.
    const CheckRun run = RunCheck({"--format", "junit", "-o", "report.xml", "--orphans", "--list-remote", "."}, dir.folder());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileText(dir.path("report.xml")), Golden("site_report.xml"));
}

TEST(QuillaneCheckTest, ExitStatusSaysWhatWasFound) {
    TempFolder dir;
    // Two pages linking each other plus one remote link: 2 + 1 = 3 links, which the summary counts
    // even without --list-remote.
    dir.write("index.htm", "<a href=\"b.htm\">b</a> <a href=\"http://example.com/\">r</a>");
    dir.write("b.htm", "<a href=\"index.htm\">back</a>");
    // A folder with no index page, for the status 2 case below.
    fs::create_directories(dir.path("empty"));
    CheckRun clean = RunCheck({"."}, dir.folder());
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "2 pages, 3 links: no problems\n");
    // Remote links only listed are no problems.
    EXPECT_EQ(RunCheck({"--list-remote", "."}, dir.folder()).status, 0);

    // Each case exits with 2, prints nothing to standard output and writes one line to standard
    // error. The write failure has an empty reason because its message ends in text from the
    // system; its prefix is checked separately.
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    } failures[] = {
        {{"nothing"}, "quillane-check: cannot read nothing: No such file or directory\n"},
        {{"--frobnicate", "."}, "quillane-check: unknown option --frobnicate (see --help)\n"},
        {{}, "quillane-check: no page or folder to check (see --help)\n"},
        {{"empty"}, "quillane-check: no index page in empty (use --all or --index)\n"},
        {{"-o", "no/such/folder/r.txt", "."}, ""},
    };
    for (const auto& c : failures) {
        const CheckRun run = RunCheck(c.args, dir.folder());
        EXPECT_EQ(run.status, 2) << c.reason;
        EXPECT_EQ(run.out, "") << c.reason;
        if (!c.reason.empty()) EXPECT_EQ(run.err, c.reason);
        // One line, whatever the reason.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Only the prefix is compared, since the text after it comes from the system.
    EXPECT_TRUE(RunCheck({"-o", "no/such/folder/r.txt", "."}, dir.folder()).err.starts_with(
        "quillane-check: cannot write no/such/folder/r.txt: "));
}

// The progress line is drawn only on a terminal, and wiped at the end.
TEST(QuillaneCheckTest, ProgressOnATerminalOnly) {
    TempFolder dir;
    dir.write("index.html", "<a href=\"b.htm\">b</a>");
    dir.write("b.htm", "b");
    // Standard error goes to a pseudo-terminal here, so the progress line is drawn, each update
    // starting with a carriage return.
    const std::string shown = TerminalErrors({"."}, dir.folder());
    EXPECT_NE(shown.find("\rquillane-check: 2 of 2 pages"), std::string::npos) << shown;
    // A final carriage return followed by the erase-to-end-of-line escape wipes the line.
    EXPECT_TRUE(shown.ends_with("\r\x1b[K")) << shown;
    // The same run with standard error on a file writes nothing there.
    EXPECT_EQ(RunCheck({"."}, dir.folder()).err, "");
}

TEST(QuillaneCheckTest, HelpAndVersion) {
    TempFolder dir;
    const CheckRun help = RunCheck({"--help"}, dir.folder());
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: quillane-check [options] PATH...\n")) << help.out;
    EXPECT_NE(help.out.find("quillane-check --format junit -o report.xml site/"), std::string::npos);
    EXPECT_EQ(RunCheck({"--version"}, dir.folder()).out, "quillane-check 97.5\n");
}

TEST(QuillaneCheckTest, PagesFoldersIndexAndRoot) {
    TempFolder dir;
    fs::create_directories(dir.path("site/part"));
    fs::create_directories(dir.path("other"));
    dir.write("site/home.htm", "<a href=\"part/\">part</a> <a href=\"/top.htm\">top</a>");
    dir.write("site/part/home.htm", "<a href=\"../missing.htm\">m</a>");
    dir.write("site/loose.htm", "<a href=\"loose-gone.htm\">x</a>");
    dir.write("other/top.htm", "top");
    // The index page by its name; "/" links from --root.
    CheckRun run = RunCheck({"--index", "default.htm,home.htm", "--root", "other", "site"}, dir.folder());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "part/home.htm:1:10  Broken Link  link  ../missing.htm\n"
              "2 pages, 3 links: 1 problem\n");
    // Without --root, "/" is the checked folder.
    run = RunCheck({"--index", "home.htm", "site"}, dir.folder());
    // Without --root, "/top.htm" is looked up in site/, where it is missing. Column 35 is where
    // the href value starts: the second tag begins at column 26, and `<a href="` is 9 characters
    // long.
    EXPECT_NE(run.out.find("home.htm:1:35       Broken Link  link  /top.htm"), std::string::npos) << run.out;
    // Every page of the folder with --all, in the order of their paths; a
    // folder link without an index page of the default names is broken.
    run = RunCheck({"--all", "--root", "other", "site"}, dir.folder());
    EXPECT_EQ(run.out,
              "home.htm:1:10       Broken Link  link  part/ (folder without an index page)\n"
              "loose.htm:1:10      Broken Link  link  loose-gone.htm\n"
              "part/home.htm:1:10  Broken Link  link  ../missing.htm\n"
              "3 pages, 4 links: 3 problems\n");
    // A page alone: its links, not the pages it links to.
    run = RunCheck({"--index", "home.htm", "site/home.htm"}, dir.folder());
    EXPECT_EQ(run.out,
              "home.htm:1:35  Broken Link  link  /top.htm\n"
              "1 page, 2 links: 1 problem\n");
}

TEST(QuillaneCheckTest, HtmlCheckWithLineAndColumn) {
    TempFolder dir;
    dir.write("index.html",
              "<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n"
              "<p>open <b>bold</p>\n<img src=\"index.html\">\n</body></html>\n");
    // CSV rows end in "\r\n", and a field holding quotes is wrapped in quotes with each inner
    // quote doubled. By default warnings count as problems, hence status 1.
    CheckRun run = RunCheck({"--html", "--format", "csv", "."}, dir.folder());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "kind,link,page,line,column,status,message\r\n"
              "html,,index.html,3,9,HTML warning,missing </b> before </p>\r\n"
              "html,,index.html,4,1,HTML warning,inserting implicit <b>\r\n"
              "html,,index.html,4,1,HTML warning,\"<img> lacks \"\"alt\"\" attribute\"\r\n");
    // With only errors reported, the warnings above no longer count, so the status is 0.
    run = RunCheck({"--html", "--html-level", "error", "."}, dir.folder());
    EXPECT_EQ(run.status, 0);
    dir.write("index.html", "<!DOCTYPE html>\n<html><head><title>T</title></head><body><foo>x</foo></body></html>\n");
    run = RunCheck({"--html", "--html-level", "error", "."}, dir.folder());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "index.html:2:42  HTML error  html  <foo> is not recognized!\n"
              "1 page, 0 links: 1 problem\n");
}

// Link loops, a pipe, a page that cannot be read, a page of 100 MB and one
// that is not UTF-8: every page is reported on, and the check ends.
TEST(QuillaneCheckTest, HostileSite) {
    // The superuser reads every file: the check runs as nobody then.
    if (!NobodyCanRun()) GTEST_SKIP() << "the user nobody cannot run " << QUILLANE_CHECK;
    TempFolder dir;
    // Opens the folder to other users so the process run as nobody can enter it.
    fs::permissions(dir.folderWithoutSlash(), fs::perms(0755));
    // "loop" points at the folder itself, so loop/loop/... names the same files by ever longer
    // paths; a.lnk and b.lnk point at each other and never resolve.
    fs::create_symlink(".", dir.path("loop"));
    fs::create_symlink("a.lnk", dir.path("b.lnk"));
    fs::create_symlink("b.lnk", dir.path("a.lnk"));
    MakePipe(dir, "pipe.htm");
    dir.write("index.html",
              "<a href=\"loop/index.html\">self</a> <a href=\"loop/loop/cycle.htm\">cycle</a>\n"
              "<a href=\"a.lnk\">link loop</a> <a href=\"pipe.htm\">pipe</a> <a href=\"locked.htm\">locked</a>\n"
              "<a href=\"big.htm\">big</a> <a href=\"latin1.htm\">latin</a>\n");
    dir.write("cycle.htm", "<a href=\"index.html\">back</a> <a href=\"loop/cycle.htm\">again</a>");
    dir.write("locked.htm", "<a href=\"x.htm\">x</a>");
    // Mode 0 makes locked.htm unreadable to nobody, while the superuser could still read it.
    chmod(dir.path("locked.htm").c_str(), 0);
    // 100 MB: a link at each end, zeros between.
    const std::string big = dir.write("big.htm", "<a href=\"first-gone.htm\">1</a>\n");
    // 100u << 20 is 100 × 1,048,576 = 104,857,600 bytes; the resize pads with zero bytes after the
    // first link, and the append then puts the second link at the very end.
    fs::resize_file(big, 100u << 20);
    {
        std::ofstream tail(big, std::ios::binary | std::ios::app);
        tail << "\n<a href=\"last-gone.htm\">2</a>";
    }
    // "\xe9" is a lone byte that is not valid UTF-8, used both in text and in a link target.
    dir.write("latin1.htm", "<p>caf\xe9</p><a href=\"caf\xe9.htm\">x</a>");

    PipeReleaser releaser(dir.path("pipe.htm"));
    // asNobody takes effect only when the test runs as the superuser.
    const CheckRun run = RunCheck({"--format", "json", "."}, dir.folder(), /*asNobody=*/true);
    EXPECT_EQ(run.status, 1) << run.err;
    ExpectGolden("hostile_report.json", run.out);
}

// A site of a few hundred pages: the same results, byte for byte, on one
// thread and on several.
TEST(QuillaneCheckTest, SameResultsOnAnyNumberOfThreads) {
    TempFolder dir;
    std::string index;
    for (int i = 0; i < 300; ++i) {
        index += "<a href=\"p" + std::to_string(i) + ".htm\">p</a>\n";
        std::string page = "<h1 id=\"h" + std::to_string(i) + "\">x</h1>";
        // Page i links to page (i*7+3)%300 at anchor h(i%11); for example page 10 links to
        // p73.htm#h10. Since each page holds only its own id, a fragment is found only when the
        // target's number equals i%11.
        page += "<a href=\"p" + std::to_string((i * 7 + 3) % 300) + ".htm#h" + std::to_string(i % 11) + "\">a</a>";
        // Pages 0, 13, 26, ... also get a missing image.
        if (i % 13 == 0) page += "<img src=\"gone" + std::to_string(i) + ".gif\">";
        // p(i+250).htm exists only for i below 50; later pages link to p300.htm and beyond, which
        // are never written.
        page += "<a href=\"p" + std::to_string(i + 250) + ".htm\">b</a>";
        dir.write("p" + std::to_string(i) + ".htm", page);
    }
    dir.write("index.html", index);
    // The same site is checked on one thread and on four; byte-equal JSON shows the report does
    // not depend on thread scheduling.
    const CheckRun one = RunCheck({"-j", "1", "--html", "--format", "json", "."}, dir.folder());
    const CheckRun many = RunCheck({"-j", "4", "--html", "--format", "json", "."}, dir.folder());
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.out, many.out);
    // 300 numbered pages plus index.html.
    EXPECT_NE(one.out.find("\"pages\": 301"), std::string::npos);
}

}  // namespace
}  // namespace quillane::testing
