/*
 * Checks PageCheck. It reads a page, reports its title, size and modification time, and checks
 * each link, making one CheckRow per link with its text, status, third column and icon. Rows go to
 * both the result and the progress row callback, and the status callback names each phase. The
 * tests also cover download-time strings, links resolved from a subfolder against a site root,
 * pages that cannot be read, and a title in invalid UTF-8.
 */
#include "site/page_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/hostile_files.h"
#include "small_site.h"

namespace quillane {
namespace {

using testing::TempFolder;

TEST(PageCheckTest, EveryLinkOfThePageKindByKind) {
    TempFolder dir;
    testing::MakeSmallSite(dir);
    std::vector<CheckRow> seen;
    std::vector<std::string> operations;
    CheckProgress progress;
    // Both callbacks record what they receive. The later comparisons show the callback sees the
    // same rows, in the same order, as result.rows.
    progress.row = [&](const CheckRow& row) { seen.push_back(row); };
    progress.status = [&](const std::string&, const std::string& op) { operations.push_back(op); };
    PageCheckResult result = PageCheck(dir.path("index.htm"), dir.folder(), progress);
    ASSERT_EQ(result.failure, "");
    EXPECT_EQ(result.title, "Home");
    // The third column holds the linked page's title, or "Image" for an image that was found.
    // Remote links are listed without any check.
    const std::vector<CheckRow> expected = {
        {"frame.htm", "OK", "Frame", CheckIcon::Page},
        {"noframe.htm", "Broken Link", "", CheckIcon::BrokenLink},
        {"page2.htm#part", "OK", "Second", CheckIcon::Page},
        {"missing.htm", "Broken Link", "", CheckIcon::BrokenLink},
        {"http://remote.org/", "Unverified remote link", "", CheckIcon::Unverified},
        {"https://secure.org/", "Unverified remote link", "", CheckIcon::Unverified},
        {"#top", "OK", "Home", CheckIcon::Page},
        {"cgi-bin/form.cgi?x=1", "OK", "", CheckIcon::Page},
        {"cgi-bin/gone.pl", "Broken CGI link", "", CheckIcon::BrokenScript},
        {"sub/deep.htm", "OK", "Deep", CheckIcon::Page},
        {"big.htm", "OK", "", CheckIcon::Page},  // too large to read its title
        {"photo.jpg", "OK", "Image", CheckIcon::Image},
        {"bg.gif", "OK", "Image", CheckIcon::Image},
        {"nobg.gif", "Missing Image", "", CheckIcon::MissingImage},
        {"logo.gif", "OK", "Image", CheckIcon::Image},
        {"gone.gif", "Missing Image", "", CheckIcon::MissingImage},
    };
    EXPECT_EQ(result.rows, expected);
    EXPECT_EQ(seen, expected);
    // Links are checked before images, each under its own status message.
    EXPECT_EQ(operations, (std::vector<std::string>{"Verifying Links", "Verifying Images"}));
    EXPECT_EQ(result.imageBytes, 1800u);  // background and image only
    EXPECT_EQ(result.fileSize, std::filesystem::file_size(dir.path("index.htm")));
    struct stat st {};
    ASSERT_EQ(stat(dir.path("index.htm").c_str(), &st), 0);
    // The modification time must equal stat's st_mtime for the page.
    EXPECT_EQ(result.modified, st.st_mtime);
}

TEST(PageCheckTest, DownloadTimeOfPageAndImages) {
    // 3600 bytes of page and images: 2 seconds, and 1 at twice the speed.
    TempFolder dir;
    dir.write("a.gif", std::string(1600, 'g'));
    std::string page = "<IMG SRC=\"a.gif\">";
    // Pads the page to exactly 2000 bytes, so page plus image is 3600.
    page += std::string(2000 - page.size(), ' ');
    dir.write("p.htm", page);
    PageCheckResult result = PageCheck(dir.path("p.htm"), dir.folder());
    EXPECT_EQ(result.downloadTimes.modem14k, " 0m 2s");
    EXPECT_EQ(result.downloadTimes.modem28k, " 0m 1s");
    // The 14k rate works out to 1800 bytes a second, so 65 * 1800 bytes take 65 seconds, shown as
    // " 1m 5s" with the minutes padded to two places.
    EXPECT_EQ(DownloadTimesFor(65 * 1800).modem14k, " 1m 5s");
    EXPECT_EQ(DownloadTimesFor(0).modem28k, " 0m 0s");
}

TEST(PageCheckTest, PathsAndMendedLinks) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path("site/sub"));
    dir.write("site/up.htm", "<TITLE>Up</TITLE>");
    dir.write("site/sub/my page.htm", "<TITLE>Sp</TITLE>");
    dir.write("site/sub/p.htm",
              "<A HREF=\"../up.htm\">a</A><A HREF=\"my%20page.htm\">b</A><A HREF=\"/up.htm\">c</A>"
              "<A HREF=\"tel:123\">d</A><A HREF=\"javascript:go()\">e</A><A HREF=\"..\\up.htm\">f</A>"
              "<A HREF=\"up.htm\">g</A><A HREF=\"\">h</A><IMG SRC=\"#x\">");
    // The page sits in site/sub, but the site root passed is site/.
    PageCheckResult result = PageCheck(dir.path("site/sub/p.htm"), dir.path("site") + "/");
    // "/up.htm" resolves from site/ while "up.htm" is looked for in site/sub and is missing. The
    // empty link resolves to the folder and passes without a title. "#x" has an empty file part,
    // so as an image it is missing.
    const std::vector<CheckRow> expected = {
        {"../up.htm", "OK", "Up", CheckIcon::Page},
        {"my%20page.htm", "OK", "Sp", CheckIcon::Page},
        {"/up.htm", "OK", "Up", CheckIcon::Page},
        {"tel:123", "Unverified remote link", "", CheckIcon::Unverified},
        {"javascript:go()", "Unverified remote link", "", CheckIcon::Unverified},
        {"..\\up.htm", "OK", "Up", CheckIcon::Page},
        {"up.htm", "Broken Link", "", CheckIcon::BrokenLink},
        {"", "OK", "", CheckIcon::Page},
        {"#x", "Missing Image", "", CheckIcon::MissingImage},
    };
    EXPECT_EQ(result.rows, expected);
}

TEST(PageCheckTest, APageThatCannotBeReadSaysWhy) {
    TempFolder dir;
    // These two sizes place the limit: 64000 bytes are read, and one byte more fails.
    dir.write("big.htm", std::string(64001, 'x'));
    dir.write("edge.htm", std::string(64000, 'x'));
    std::string pipe = testing::MakePipe(dir, "pipe.htm");
    EXPECT_EQ(PageCheck(dir.path("big.htm"), dir.folder()).failure, "Site Tarrow cannot open documents larger than 64K.");
    EXPECT_EQ(PageCheck(dir.path("edge.htm"), dir.folder()).failure, "");
    EXPECT_EQ(PageCheck(dir.path("none.htm"), dir.folder()).failure, "Can't open file: " + dir.path("none.htm"));
    EXPECT_EQ(PageCheck(pipe, dir.folder()).failure, "Can't open file: " + pipe);
    dir.write("locked.htm", "<TITLE>L</TITLE>");
    chmod(dir.path("locked.htm").c_str(), 0);
    // Root can usually read a file with no permission bits, so the locked case is only checked for
    // other users.
    if (geteuid() != 0) {
        EXPECT_EQ(PageCheck(dir.path("locked.htm"), dir.folder()).failure, "Can't open file: " + dir.path("locked.htm"));
    }
}

TEST(PageCheckTest, LinkedPipeIsNotWaitedFor) {
    TempFolder dir;
    testing::MakePipe(dir, "pipe.htm");
    dir.write("p.htm", "<A HREF=\"pipe.htm\">x</A>");
    // A FIFO with no writer would block a reader; the test finishes only if PageCheck reports the
    // pipe without reading from it.
    PageCheckResult result = PageCheck(dir.path("p.htm"), dir.folder());
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].status, "OK");
    EXPECT_EQ(result.rows[0].third, "");
}

TEST(PageCheckTest, InvalidUtf8TitleIsShownAsText) {
    TempFolder dir;
    dir.write("t.htm", "<TITLE>caf\xe9</TITLE><A HREF=\"t.htm\">self</A>");
    PageCheckResult result = PageCheck(dir.path("t.htm"), dir.folder());
    // The lone byte 0xE9 is not valid UTF-8 and comes back as the two-byte é. The self-link's
    // title goes through the same conversion.
    EXPECT_EQ(result.title, "caf\xc3\xa9");
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].third, "caf\xc3\xa9");
}

}  // namespace
}  // namespace quillane
