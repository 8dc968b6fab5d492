/*
 * Tests PreviewTable, which writes the current table settings to qlnvtabl.htm and opens that file
 * in the program stored under Apps/Browser. The PreviewApp fixture makes two temporary folders. It
 * points the shell's folder at one and XDG_CACHE_HOME at the other, and only then builds the
 * TestApp. Members are built in declaration order and torn down in reverse, so the variable is
 * restored before its folder goes away. The three tests cover a writable program folder, a
 * read-only one that falls back to the cache, and no writable place at all, which shows a message
 * and launches nothing.
 */
#include "makers/table_preview.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "context/app_context.h"
#include "editor/temp_folder.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::ReadAll;
using testing::TempFolder;
using testing::TestApp;

// $XDG_CACHE_HOME for one test.
class ScopedCacheHome {
public:
    // Records the earlier value before overwriting it, so that the destructor can put it back.
    explicit ScopedCacheHome(const std::string& value) {
        // getenv returns null when the variable is unset; saved_ then stays empty, and the
        // destructor unsets the variable rather than setting it to an empty string.
        if (const char* old = std::getenv("XDG_CACHE_HOME")) saved_ = old;
        // The final argument 1 replaces any value that is already present.
        setenv("XDG_CACHE_HOME", value.c_str(), 1);
    }
    ~ScopedCacheHome() {
        if (saved_)
            setenv("XDG_CACHE_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }

private:
    // Empty means the variable did not exist before the test.
    std::optional<std::string> saved_;
};

// The file expected from a 1 by 2 grid with borderAttr " BORDER". The attribute is pasted right
// after "<TABLE", every line ends in CR LF, and the two cells hold the "a" and "b" passed to
// PreviewTable.
const char* const kOneByTwo =
    "<TABLE BORDER>\r\n"
    "\t<TR>\r\n"
    "\t\t<TD>a</TD>\r\n"
    "\t\t<TD>b</TD>\r\n"
    "</TR>\r\n"
    "</TABLE>\r\n";

// Members are built top to bottom, so cacheHome can read cache's path and app starts only after
// the variable is set.
struct PreviewApp {
    PreviewApp() {
        app.shell.folder = program.folder();
        app.store.put("Apps", "Browser", "/usr/bin/browser");
        app.ctx.makers.tableSettings.rows = 1;
        app.ctx.makers.tableSettings.columns = 2;
        // The leading space lets the string follow the tag name directly, as "<TABLE BORDER>" in
        // kOneByTwo shows.
        app.ctx.makers.tableSettings.borderAttr = " BORDER";
    }
    TempFolder program;
    TempFolder cache;
    // Passed without the trailing slash that folder() has, because the expected path on the
    // fallback test appends "Quillane/" to folder().
    ScopedCacheHome cacheHome{cache.folderWithoutSlash()};
    TestApp app;
};

TEST(PreviewTable, WritesTheFileLayoutAndShowsItInTheFirstBrowser) {
    PreviewApp p;
    // The older file is longer than the new preview, so the exact ReadAll match fails if the write
    // leaves any of its old bytes behind.
    p.program.write("qlnvtabl.htm", "an earlier, longer preview that is replaced");
    PreviewTable(p.app.ctx, {{"a", "b"}});

    const std::string path = p.program.path("qlnvtabl.htm");
    EXPECT_EQ(ReadAll(path), kOneByTwo);
    ASSERT_EQ(p.app.launcher.launches.size(), 1u);
    EXPECT_EQ(p.app.launcher.launches[0].program, "/usr/bin/browser");
    EXPECT_EQ(p.app.launcher.launches[0].arguments, std::vector<std::string>{path});
    // The busy flag must be cleared again once the preview has been written and launched.
    EXPECT_FALSE(p.app.shell.busy);
    EXPECT_TRUE(p.app.messages.shown.empty());
}

// An installed program's folder is not the user's to write: the preview goes
// to the user's cache folder instead.
TEST(PreviewTable, ReadOnlyProgramFolderUsesTheCacheFolder) {
    PreviewApp p;
    // Mode 0555 leaves read and search permission but no write permission, so the preview cannot
    // be created here.
    chmod(p.program.folderWithoutSlash().c_str(), 0555);
    PreviewTable(p.app.ctx, {{"a", "b"}});

    // The fallback is the Quillane subfolder of XDG_CACHE_HOME; the browser is given this path.
    const std::string path = p.cache.folder() + "Quillane/qlnvtabl.htm";
    EXPECT_EQ(ReadAll(path), kOneByTwo);
    ASSERT_EQ(p.app.launcher.launches.size(), 1u);
    EXPECT_EQ(p.app.launcher.launches[0].arguments, std::vector<std::string>{path});
}

// Nowhere to write: said so, and no browser is shown a stale copy.
TEST(PreviewTable, UnwritableEverywhereIsReportedAndNothingStarts) {
    PreviewApp p;
    chmod(p.program.folderWithoutSlash().c_str(), 0555);
    // A file where the cache folder would be.
    p.cache.write("Quillane", "");
    PreviewTable(p.app.ctx, {{"a", "b"}});

    EXPECT_TRUE(p.app.launcher.launches.empty());
    ASSERT_EQ(p.app.messages.shown.size(), 1u);
    EXPECT_EQ(p.app.messages.shown[0].icon, MessageIcon::Exclamation);
    // The warning must name the file that could not be written.
    EXPECT_NE(p.app.messages.shown[0].text.find("qlnvtabl.htm"), std::string::npos);
    EXPECT_FALSE(p.app.shell.busy);
}

}  // namespace
}  // namespace quillane
