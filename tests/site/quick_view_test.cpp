/*
 * Tests opening the current page in Quick View and saving it back. OpenQuickView reads the file
 * named by app.ctx.site.currentPage into a result that holds its path and text. On failure it
 * returns nothing and adds one message to the fake message list. SaveQuickView writes a given text
 * to the result's path. Each test writes its page into a temporary folder first, then checks the
 * messages and the bytes on disk.
 */
#include "site/quick_view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "editor/temp_folder.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TempFolder;
using testing::TestApp;

// Reads in binary mode so that CR, LF and high bytes come back exactly as stored, for
// byte-for-byte comparison.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The limit is inclusive: 64000 bytes open with no message, while 64001 bytes give no result and
// exactly one message.
TEST(QuickViewTest, ShowsFilesUpTo64000Bytes) {
    TempFolder dir;
    TestApp app;
    app.ctx.site.currentPage = dir.write("at.htm", std::string(64000, 'a'));
    auto file = OpenQuickView(app.ctx);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->text.size(), 64000u);
    EXPECT_EQ(file->path, app.ctx.site.currentPage);
    EXPECT_TRUE(app.messages.shown.empty());

    app.ctx.site.currentPage = dir.write("over.htm", std::string(64001, 'a'));
    EXPECT_FALSE(OpenQuickView(app.ctx));
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Quillane cannot open documents larger than 64K."});
}

TEST(QuickViewTest, AFileThatCannotBeOpenedIsNamed) {
    TempFolder dir;
    TestApp app;
    // The folder "sub" is never created, so the open fails, and the message carries the full path.
    app.ctx.site.currentPage = dir.path("sub/page.htm");
    EXPECT_FALSE(OpenQuickView(app.ctx));
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Can't open file: " + dir.path("sub/page.htm")});
    // The caption has two spaces before the dash.
    EXPECT_EQ(QuickViewCaption("/a/b.htm"), "Quick View  - /a/b.htm");
}

// Viewed and saved unedited, a file keeps every byte: line ends of every
// kind, no final line end, a windows-1252 page and its odd bytes.
TEST(QuickViewTest, SavingUneditedLeavesTheBytesAsTheyWere) {
    // The cases are mixed CR, LF and CRLF line ends with no final one, lone high bytes that are
    // not valid UTF-8, a UTF-8 byte order mark, and an empty file.
    const std::string contents[] = {
        "<P>one</P>\r\n<P>two</P>\n<P>three</P>\r<P>no end</P>",
        "caf\xE9 \x80 \x81 \x9D \xFF\r\n",
        "\xEF\xBB\xBFutf-8 with a mark \xC3\xA9\r\n",
        "",
    };
    for (const std::string& content : contents) {
        // A fresh folder and app for each content, so no file or message carries over between
        // cases.
        TempFolder dir;
        TestApp app;
        app.ctx.site.currentPage = dir.write("p.htm", content);
        auto file = OpenQuickView(app.ctx);
        ASSERT_TRUE(file);
        // Saving the very text that was opened must reproduce the file.
        ASSERT_TRUE(SaveQuickView(app.ctx, *file, file->text));
        EXPECT_EQ(Bytes(file->path), content);
    }
}

TEST(QuickViewTest, SaveWritesTheEditedTextToTheViewedFileOnly) {
    TempFolder dir;
    TestApp app;
    app.ctx.site.currentPage = dir.write("p.htm", "old\r\n");
    auto file = OpenQuickView(app.ctx);
    ASSERT_TRUE(file);
    ASSERT_TRUE(SaveQuickView(app.ctx, *file, "new text\r\n"));
    EXPECT_EQ(Bytes(dir.path("p.htm")), "new text\r\n");
    // Only p.htm remains, so the save leaves no backup or temporary file beside it.
    EXPECT_EQ(dir.names(), std::set<std::string>{"p.htm"});
}

// A file without write permission is read-only even for the superuser.
TEST(QuickViewTest, AFailedSaveLeavesTheFileAndSaysWhy) {
    TempFolder dir;
    TestApp app;
    std::filesystem::create_directories(dir.path("ro"));
    app.ctx.site.currentPage = dir.write("ro/p.htm", "old");
    auto file = OpenQuickView(app.ctx);
    ASSERT_TRUE(file);
    // The mode is dropped only after the open succeeds, so the failure is the save's, not the
    // open's.
    ASSERT_EQ(chmod(dir.path("ro/p.htm").c_str(), 0444), 0);
    EXPECT_FALSE(SaveQuickView(app.ctx, *file, "new"));
    EXPECT_EQ(Bytes(dir.path("ro/p.htm")), "old");
    ASSERT_EQ(app.messages.texts().size(), 1u);
    // rfind at position 0 is a prefix test: the message may go on past the path with a reason.
    EXPECT_EQ(app.messages.texts()[0].rfind("Can't save file: " + dir.path("ro/p.htm"), 0), 0u);
}

}  // namespace
}  // namespace quillane
