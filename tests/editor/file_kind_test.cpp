/*
 * Checks that FileKindOf sorts a name by its last four characters alone, either ignoring or
 * matching letter case. It also checks that PaneFilePath joins a folder and a name with exactly
 * one slash.
 */
#include "editor/file_kind.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// "index.htm" ends in ".htm" and "index.html" ends in "html", so both are pages. "photo.jpeg" ends
// in "jpeg" and is neither. "htm" and "" are shorter than four characters and match nothing. With
// exact case only the lowercase endings count.
TEST(FileKindOf, TheLastFourCharactersDecide) {
    struct Case {
        const char* name;
        PaneFileKind ignoringCase;
        PaneFileKind exact;
    } cases[] = {
        {"index.htm", PaneFileKind::Page, PaneFileKind::Page},
        {"index.html", PaneFileKind::Page, PaneFileKind::Page},
        {"PAGE.HTM", PaneFileKind::Page, PaneFileKind::Neither},
        {"Page.Html", PaneFileKind::Page, PaneFileKind::Neither},
        {"logo.gif", PaneFileKind::Image, PaneFileKind::Image},
        {"photo.jpg", PaneFileKind::Image, PaneFileKind::Image},
        {"PHOTO.JPG", PaneFileKind::Image, PaneFileKind::Neither},
        {"photo.jpeg", PaneFileKind::Neither, PaneFileKind::Neither},
        {"notes.txt", PaneFileKind::Neither, PaneFileKind::Neither},
        {"xhtml", PaneFileKind::Page, PaneFileKind::Page},  // only the ending counts
        {"htm", PaneFileKind::Neither, PaneFileKind::Neither},
        {"", PaneFileKind::Neither, PaneFileKind::Neither},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileKindOf(c.name, LetterCase::Ignored), c.ignoringCase) << c.name;
        EXPECT_EQ(FileKindOf(c.name, LetterCase::Exact), c.exact) << c.name;
    }
}

TEST(PaneFilePath, TheRootGetsNoSecondSlash) {
    EXPECT_EQ(PaneFilePath("/", "index.htm"), "/index.htm");
    EXPECT_EQ(PaneFilePath("/site", "index.htm"), "/site/index.htm");
    // A folder that already ends in a slash gets none added, so "/site/" and "/site" give the same
    // path.
    EXPECT_EQ(PaneFilePath("/site/", "index.htm"), "/site/index.htm");
}

}  // namespace
}  // namespace quillane
