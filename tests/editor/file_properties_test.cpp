/*
 * Tests DescribeFile, which builds the labelled lines of a file properties view, and
 * FormatFileTime. It also tests the two Prepare functions that record in ctx.files which file the
 * properties view will show. DescribeFile only reads a file as a page when its name ends exactly
 * in a page ending. For pages it adds a title and the total size with existing pictures. Download
 * times are derived from the byte count at 1800 bytes per second for 14.4 and 3600 for 28.8, cut
 * down to whole seconds.
 */
#include "editor/file_properties.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>

#include "context/app_context.h"
#include "editor/temp_folder.h"
#include "fake_file_pane.h"
#include "support/fakes.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using testing::FakeFilePane;
using testing::TempFolder;
using testing::TestApp;

TEST(DescribeFile, APageCountsTheImagesThatExist) {
    TempFolder files;
    files.write("logo.gif", std::string(1000, 'g'));
    // A background picture counts as well as IMG tags. The reference to missing.gif adds nothing,
    // and the commented-out tag does not count logo.gif a second time.
    files.write("back.jpg", std::string(600, 'j'));
    // 1800 bytes in all with the pictures: one second at 14.4.
    std::string page = "<HTML><TITLE>  My Page </TITLE><BODY BACKGROUND=\"back.jpg\"><IMG SRC=\"logo.gif\">"
                       "<IMG SRC=\"missing.gif\"><!-- <IMG SRC=\"logo.gif\"> --></BODY></HTML>";
    // Pads the page to exactly 200 bytes.
    page += std::string(200 - page.size(), ' ');
    const std::string path = files.write("index.htm", page);
    FileProperties p = DescribeFile(path, "index.htm", files.folder());
    EXPECT_TRUE(p.notice.empty());
    EXPECT_EQ(p.picture, FilePicture::Page);
    EXPECT_EQ(p.fileType, "File Type:     HTML Document");
    EXPECT_EQ(p.fileName, "File name:     index.htm");
    // Spaces around the title text are trimmed.
    EXPECT_EQ(p.title, "Web Page Title:     My Page");
    EXPECT_EQ(p.size, "File Size:     200 bytes");
    EXPECT_EQ(p.totalSize, "File size including all images contained within it:     1800 bytes");
    EXPECT_EQ(p.modem14k, "Time to download using a 14.4 modem:    0m 1s");
    // 1800 bytes at 3600 bytes per second is half a second, shown as 0s.
    EXPECT_EQ(p.modem28k, "Time to download using a 28.8 modem:    0m 0s");
    EXPECT_EQ(p.modified.rfind("Last Modified:     ", 0), 0u);
}

// Each file is 3600 × 61 = 219600 bytes. At 1800 bytes per second that is 122 s, or 2m 2s; at 3600
// bytes per second it is 61 s, or 1m 1s.
TEST(DescribeFile, TheKindIsReadAsWritten) {
    TempFolder files;
    struct Case {
        const char* name;
        FilePicture picture;
        const char* type;
    } cases[] = {
        {"PAGE.HTM", FilePicture::None, "File Type:     Unknown"},
        {"logo.gif", FilePicture::Picture, "File Type:     GIF Image"},
        {"photo.jpg", FilePicture::Picture, "File Type:     JPG Image"},
        {"photo.jpeg", FilePicture::None, "File Type:     Unknown"},
    };
    for (const Case& c : cases) {
        const std::string path = files.write(c.name, std::string(3600 * 61, 'x'));
        FileProperties p = DescribeFile(path, c.name, files.folder());
        EXPECT_EQ(p.picture, c.picture) << c.name;
        EXPECT_EQ(p.fileType, c.type);
        // No title or total for what is not a page, however it looks inside.
        EXPECT_EQ(p.title, "");
        EXPECT_EQ(p.totalSize, "");
        EXPECT_EQ(p.modem14k, "Time to download using a 14.4 modem:    2m 2s");
        EXPECT_EQ(p.modem28k, "Time to download using a 28.8 modem:    1m 1s");
    }
}

TEST(DescribeFile, AnOversizedPageIsNotRead) {
    TempFolder files;
    // The title plus 64001 spaces is over 64000 bytes, so the page is not read. The title label
    // stays with no text, while found stays true.
    const std::string path = files.write("big.htm", "<TITLE>Big</TITLE>" + std::string(64001, ' '));
    FileProperties p = DescribeFile(path, "big.htm", files.folder());
    EXPECT_EQ(p.notice, "Quillane cannot open documents larger than 64K.");
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.title, "Web Page Title:     ");

    FileProperties gone = DescribeFile(files.path("gone.htm"), "gone.htm", files.folder());
    EXPECT_FALSE(gone.found);
    EXPECT_EQ(gone.notice, "Can't open file: " + files.path("gone.htm"));
}

TEST(FormatFileTime, MonthDayYearAndTheTwelveHourClock) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, giving March 1997. tm_isdst of -1 lets mktime
    // decide on daylight saving.
    t.tm_year = 97;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    EXPECT_EQ(FormatFileTime(std::mktime(&t)), "3/7/1997 2:05:09 PM");
    t.tm_hour = 0;
    // Hour 0 is shown as 12 AM and hour 14 as 2 PM. Minutes and seconds are zero-padded, while
    // month and day are not.
    EXPECT_EQ(FormatFileTime(std::mktime(&t)), "3/7/1997 12:05:09 AM");
}

TEST(FileProperties, WhichFileIsShown) {
    TestApp app;
    FakeFilePane pane;
    app.ctx.files.pane = &pane;
    // An empty fake pane has no selection, so nothing is recorded and the call returns false.
    EXPECT_FALSE(PreparePaneFileProperties(app.ctx));
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"No file is selected."});

    pane.folderPath = "/web";
    pane.selected = "index.htm";
    EXPECT_TRUE(PreparePaneFileProperties(app.ctx));
    EXPECT_EQ(app.ctx.files.propertiesPath, "/web/index.htm");
    EXPECT_EQ(app.ctx.files.propertiesName, "index.htm");
    // The pane folder gets a trailing slash, so "/web" is stored as "/web/".
    EXPECT_EQ(app.ctx.files.propertiesFolder, "/web/");

    DocumentView& view = app.shell.createDocumentWindow(1);
    view.setCaption("Untitled:1");
    app.messages.shown.clear();
    // A caption that is not a path counts as never saved. The call refuses and returns focus to
    // the editor.
    EXPECT_FALSE(PrepareDocumentFileProperties(app.ctx, view));
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Save this file before viewing file properties."});
    EXPECT_EQ(app.editor().focusCount, 1);

    view.setPath("/web/sub/page.htm");
    EXPECT_TRUE(PrepareDocumentFileProperties(app.ctx, view));
    EXPECT_EQ(app.ctx.files.propertiesPath, "/web/sub/page.htm");
    // For a document the name is its full path, unlike the bare name taken from the pane.
    EXPECT_EQ(app.ctx.files.propertiesName, "/web/sub/page.htm");
    EXPECT_EQ(app.ctx.files.propertiesFolder, "/web/sub/");
}

}  // namespace
}  // namespace quillane
