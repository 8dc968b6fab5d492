/*
 * Tests SiteCheck. Starting from a main page, it visits the pages the site links to and returns
 * rows of link, status, page where found and icon, along with error and page counts. It also
 * writes LinkReport.txt and BrokenLinks.txt into the site folder. An optional CheckProgress
 * receives each row, a running page count and per-page status, and is asked through stopRequested
 * whether to stop. Report files are compared with golden files in which the site folder is written
 * as a placeholder, so the same goldens match any temporary folder.
 */
#include "site/site_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/hostile_files.h"
#include "small_site.h"

namespace quillane {
namespace {

using testing::ReadAll;
using testing::TempFolder;

// The golden reports name the site's folder "{SITE}/".
std::string Golden(const std::string& name, const std::string& folder) {
    // Each "{SITE}/" is replaced by the folder. The next search starts just after the inserted
    // folder, so a folder containing the mark is not scanned again: with folder "/t/x/", a mark at
    // 0 is replaced and the search resumes at 5.
    std::string text = ReadAll(std::string(TEST_DATA_DIR) + "/site/" + name);
    const std::string mark = "{SITE}/";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + folder.size()))
        text.replace(at, mark.size(), folder);
    return text;
}

// QUILLANE_UPDATE_GOLDEN=1 writes the goldens from the current output.
void ExpectGolden(const std::string& name, const std::string& actual, const std::string& folder) {
    // With the variable set, the goldens are rewritten and nothing is compared, so that run passes
    // whatever the output is.
    if (std::getenv("QUILLANE_UPDATE_GOLDEN")) {
        std::string text = actual;
        // The search resumes at at+7, the length of "{SITE}/", which is just past the mark now in
        // place of the folder.
        for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 7))
            text.replace(at, folder.size(), "{SITE}/");
        // Binary mode keeps the reports' CRLF line ends in the golden file.
        std::ofstream(std::string(TEST_DATA_DIR) + "/site/" + name, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(actual, Golden(name, folder)) << name;
}

TEST(SiteCheckTest, SmallSiteWithEveryStatus) {
    TempFolder dir;
    testing::MakeSmallSite(dir);
    const std::string site = dir.folder();
    std::vector<CheckRow> seen;
    std::vector<std::size_t> done;
    CheckProgress progress;
    // seen records rows as they are reported, to be checked against the final rows; done records
    // each running page count.
    progress.row = [&](const CheckRow& row) { seen.push_back(row); };
    progress.pages = [&](std::size_t pagesDone, std::size_t, std::size_t) { done.push_back(pagesDone); };
    SiteCheckResult result = SiteCheck(site + "index.htm", site, progress);
    const std::string index = site + "index.htm";
    const std::string deep = site + "sub/deep.htm";
    // Rows follow the order in which pages are read: big.htm's row comes after sub/deep.htm's,
    // although index.htm links to big.htm, because big.htm is reached later.
    const std::vector<CheckRow> expected = {
        {"noframe.htm", "Broken Link", index, CheckIcon::BrokenLink},
        {"missing.htm", "Broken Link", index, CheckIcon::BrokenLink},
        {"cgi-bin/gone.pl", "Broken CGI link", index, CheckIcon::BrokenScript},
        {"nobg.gif", "Missing Image", index, CheckIcon::MissingImage},
        {"gone.gif", "Missing Image", index, CheckIcon::MissingImage},
        {"../nothere.htm", "Broken Link", deep, CheckIcon::BrokenLink},
        {"big.htm", "Page over 64K, not checked", index, CheckIcon::NotChecked},
    };
    EXPECT_EQ(result.rows, expected);
    EXPECT_EQ(seen, expected);
    // Seven rows but six errors: the "not checked" row for big.htm is not counted as an error.
    EXPECT_EQ(result.errors, 6u);
    // index, frame, page2, sub/deep, big, sub/my page: each once despite the loops.
    EXPECT_EQ(result.pages, 6u);
    // The pages callback fires once per page read, with the count so far.
    EXPECT_EQ(done, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(result.stopped);
    // An empty reportError means both report files were written.
    EXPECT_EQ(result.reportError, "");
    ExpectGolden("LinkReport.txt", ReadAll(site + "LinkReport.txt"), site);
    ExpectGolden("BrokenLinks.txt", ReadAll(site + "BrokenLinks.txt"), site);
    // The text begins with a space before the count.
    EXPECT_EQ(SiteErrorsText(result.errors), " 6 Errors in Site");
    EXPECT_EQ(SiteCheckClosingMessage(result, site),
              "Web site analysis is complete.  Refer to the following files\n in the Web site's main directory (" +
                  site + ")\nfor more information:\n\n-   BrokenLinks.txt\n-   LinkReport.txt");
}

TEST(SiteCheckTest, ReportsAreRecreatedEachTime) {
    TempFolder dir;
    dir.write("index.htm", "<A HREF=\"gone.htm\">x</A>");
    // Without a progress argument, the check still writes the reports.
    SiteCheck(dir.path("index.htm"), dir.folder());
    const std::string first = ReadAll(dir.path("BrokenLinks.txt"));
    SiteCheck(dir.path("index.htm"), dir.folder());
    EXPECT_EQ(ReadAll(dir.path("BrokenLinks.txt")), first);
    // BrokenLinks.txt holds three CRLF blank lines, then the page path, then each broken link
    // indented ten spaces. That it is the same after a second run shows the file is rewritten, not
    // appended to.
    EXPECT_EQ(first, "\r\n\r\n\r\n" + dir.path("index.htm") + "\r\n          gone.htm\r\n");
}

TEST(SiteCheckTest, LinkUpFromASubfolderAndRootLinks) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path("sub"));
    dir.write("index.htm", "<A HREF=\"sub/a.htm\">a</A>");
    dir.write("up.htm", "up");
    // "../up.htm", "/up.htm" and "./../sub/a.htm" all resolve to existing files. The leading '/'
    // means the site folder, not the filesystem root.
    dir.write("sub/a.htm", "<A HREF=\"../up.htm\">u</A><A HREF=\"/up.htm\">r</A><A HREF=\"./../sub/a.htm\">s</A>");
    std::vector<std::string> pages;
    CheckProgress progress;
    // The status callback names each page with the operation. Only kOpeningForParsing is kept,
    // giving one entry per page read, so up.htm appears once and sub/a.htm is not read again.
    progress.status = [&](const std::string& page, const std::string& op) {
        if (op == kOpeningForParsing) pages.push_back(page);
    };
    SiteCheckResult result = SiteCheck(dir.path("index.htm"), dir.folder(), progress);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(pages, (std::vector<std::string>{dir.path("index.htm"), dir.path("sub/a.htm"), dir.path("up.htm")}));
}

TEST(SiteCheckTest, MendedFaultsAreNotBroken) {
    TempFolder dir;
    dir.write("my page.htm", "x");
    // Other schemes, fragment-only and query-only links, "%20", and a query plus fragment on an
    // existing page are all accepted. A single-quoted src after alt is still found. Two pages are
    // read: index.htm and "my page.htm".
    dir.write("index.htm",
              "<A HREF=\"https://x.org\">a</A><A HREF=\"tel:1\">b</A><A HREF=\"data:text/plain,x\">c</A>"
              "<A HREF=\"#top\">d</A><A HREF=\"?q=1\">e</A><A HREF=\"my%20page.htm#p\">f</A>"
              "<A HREF=\"index.htm?x#y\">g</A><img alt=\"z\" src='gone.png'><A HREF=\"doc.pdf\">h</A>");
    SiteCheckResult result = SiteCheck(dir.path("index.htm"), dir.folder());
    const std::vector<CheckRow> expected = {
        {"doc.pdf", "Broken Link", dir.path("index.htm"), CheckIcon::BrokenLink},
        {"gone.png", "Missing Image", dir.path("index.htm"), CheckIcon::MissingImage},
    };
    EXPECT_EQ(result.rows, expected);
    EXPECT_EQ(result.pages, 2u);
}

TEST(SiteCheckTest, OnlyPagesAreFollowed) {
    // A linked picture or other file that exists is not read as a page.
    TempFolder dir;
    // big.jpg is over 64K but gets no "over 64K" row, and the link inside notes.txt is never seen.
    // "run.cgi/x" passes because run.cgi exists.
    dir.write("index.htm", "<A HREF=\"big.jpg\">p</A><A HREF=\"notes.txt\">t</A><A HREF=\"run.cgi/x\">c</A>");
    dir.write("big.jpg", std::string(70000, 'j'));
    dir.write("notes.txt", "<A HREF=\"never.htm\">");
    dir.write("run.cgi", "#!");
    SiteCheckResult result = SiteCheck(dir.path("index.htm"), dir.folder());
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.pages, 1u);
}

TEST(SiteCheckTest, HostilePagesGetOneRowEach) {
    TempFolder dir;
    // A FIFO named like a page gets a "Can't open file" row instead of a wait on the pipe.
    testing::MakePipe(dir, "pipe.htm");
    dir.write("big.htm", std::string(64001, 'x'));
    dir.write("bad.htm", "<TITLE>\xff\xfe</TITLE><A HREF=\"\xff.htm\">x</A><A HREF=\"%00.htm\">y</A>");
    // big.htm is linked twice, once quoted and once unquoted in lower case, but gets one row.
    // bad.htm's unreadable bytes and "%00" become broken links shown as written.
    dir.write("index.htm", "<A HREF=\"pipe.htm\">p</A><A HREF=\"big.htm\">b</A><a href=big.htm>again</a>"
                           "<A HREF=\"bad.htm\">u</A>");
    const std::string index = dir.path("index.htm");
    SiteCheckResult result = SiteCheck(index, dir.folder());
    const std::vector<CheckRow> expected = {
        {"pipe.htm", "Can't open file, not checked", index, CheckIcon::NotChecked},
        {"big.htm", "Page over 64K, not checked", index, CheckIcon::NotChecked},
        {"\xff.htm", "Broken Link", dir.path("bad.htm"), CheckIcon::BrokenLink},
        {"%00.htm", "Broken Link", dir.path("bad.htm"), CheckIcon::BrokenLink},
    };
    EXPECT_EQ(result.rows, expected);
    // Only the two broken links count; the two "not checked" rows do not.
    EXPECT_EQ(result.errors, 2u);
}

TEST(SiteCheckTest, AMainPageThatCannotBeRead) {
    TempFolder dir;
    const std::string missing = dir.path("none.htm");
    SiteCheckResult result = SiteCheck(missing, dir.folder());
    ASSERT_EQ(result.rows.size(), 1u);
    // For the main page itself, the link and the location are both its path.
    EXPECT_EQ(result.rows[0], (CheckRow{missing, "Can't open file, not checked", missing, CheckIcon::NotChecked}));
    // Even for an unreadable page, LinkReport.txt lists the page with each section heading and
    // nothing under them.
    EXPECT_EQ(ReadAll(dir.path("LinkReport.txt")),
              "\r\n\r\n\r\n" + missing + "\r\n\r\n   Frame Source Links:\r\n\r\n   Links:\r\n\r\n   Background Image:\r\n"
                                         "\r\n   Images:\r\n");
}

TEST(SiteCheckTest, AFolderLinkedIntoItselfIsReadOnce) {
    TempFolder dir;
    // A symlink to the folder itself makes "loop/index.htm" the same file as index.htm. Only two
    // pages are read, index.htm and other.htm, with no broken rows.
    std::filesystem::create_directory_symlink(".", dir.path("loop"));
    dir.write("index.htm", "<A HREF=\"loop/index.htm\">again</A><A HREF=\"loop/loop/other.htm\">o</A>");
    dir.write("other.htm", "<A HREF=\"loop/other.htm\">self</A>");
    SiteCheckResult result = SiteCheck(dir.path("index.htm"), dir.folder());
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.pages, 2u);
}

TEST(SiteCheckTest, StopKeepsWhatWasDone) {
    TempFolder dir;
    for (int i = 0; i < 10; ++i)
        dir.write("p" + std::to_string(i) + ".htm",
                  "<A HREF=\"p" + std::to_string(i + 1) + ".htm\">n</A><IMG SRC=\"gone" + std::to_string(i) + ".gif\">");
    CheckProgress progress;
    std::size_t pagesDone = 0;
    progress.pages = [&](std::size_t done, std::size_t, std::size_t) { pagesDone = done; };
    // stopRequested returns true once three pages are done. Each page adds one missing-image row,
    // so three rows remain.
    progress.stopRequested = [&] { return pagesDone == 3; };
    SiteCheckResult result = SiteCheck(dir.path("p0.htm"), dir.folder(), progress);
    EXPECT_TRUE(result.stopped);
    // pagesRead counts what was read before the stop.
    EXPECT_EQ(result.pagesRead, 3u);
    EXPECT_EQ(result.rows.size(), 3u);
    const std::string broken = ReadAll(dir.path("BrokenLinks.txt"));
    // The report is still written with the rows found before the stop: gone2.gif from the third
    // page is in it, gone3.gif is not.
    EXPECT_NE(broken.find("gone2.gif"), std::string::npos);
    EXPECT_EQ(broken.find("gone3.gif"), std::string::npos);
}

TEST(SiteCheckTest, ReportsThatCannotBeWrittenAreSaid) {
    // A folder where a report belongs cannot be written, whoever runs the check.
    TempFolder dir;
    // A directory in the report's place makes the write fail while the rows are still produced.
    // The closing message then leaves out the "Refer to" part.
    std::filesystem::create_directories(dir.path("BrokenLinks.txt"));
    dir.write("index.htm", "<A HREF=\"gone.htm\">x</A>");
    const std::string site = dir.folder();
    SiteCheckResult result = SiteCheck(site + "index.htm", site);
    EXPECT_EQ(result.rows.size(), 1u);
    EXPECT_NE(result.reportError, "");
    EXPECT_EQ(SiteCheckClosingMessage(result, site).find("Refer to"), std::string::npos);
}

TEST(SiteCheckTest, AFifoInTheReportsPlaceIsNotWaitedOn) {
    TempFolder dir;
    // A FIFO in the report's place must give a report error, not a wait for a reader.
    testing::MakePipe(dir, "LinkReport.txt");
    dir.write("index.htm", "x");
    SiteCheckResult result = SiteCheck(dir.path("index.htm"), dir.folder());
    EXPECT_NE(result.reportError, "");
}

}  // namespace
}  // namespace quillane
