/*
 * Checks the wildcard matching and folder listing used to pick files: MatchesPattern on single
 * patterns, MatchesPatternList on semicolon-separated lists, and ListMatchingFiles on a real
 * temporary folder holding hidden files, a sub-folder, links and a pipe.
 */
#include "platform/file_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "editor/temp_folder.h"

namespace quillane {
namespace {

// Matching ignores letter case. '*' takes any run of characters, none included, and '?' takes
// exactly one, so an empty name fails "?". The long row has many stars but no 'c' in the name, so
// it can never match.
TEST(MatchesPatternTest, WildcardsAndLetterCase) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } rows[] = {
        {"index.htm", "*.htm", true},
        {"PAGE.HTM", "*.htm", true},
        {"page.html", "*.htm", false},
        {"photo.jpeg", "*.jpg", false},
        {"a.b.gif", "*.gif", true},
        {"readme", "*", true},
        {"x1.htm", "x?.htm", true},
        {"x12.htm", "x?.htm", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
        {"", "*", true},
        {"", "?", false},
    };
    for (const auto& row : rows) EXPECT_EQ(MatchesPattern(row.name, row.pattern), row.matches) << row.name << " " << row.pattern;
}

TEST(MatchesPatternTest, PatternListsTrimSpacesAndStarDotStarMatchesEveryName) {
    EXPECT_TRUE(MatchesPatternList("a.gif", "*.jpg;*.html;*.htm;*.gif "));
    EXPECT_TRUE(MatchesPatternList("a.HTML", " *.html ; *.htm"));
    EXPECT_FALSE(MatchesPatternList("a.txt", "*.html;*.htm"));
    // "*.*" matches every name, even one with no dot, while an empty list or one of only
    // separators matches nothing.
    EXPECT_TRUE(MatchesPatternList("Makefile", "*.*"));
    EXPECT_FALSE(MatchesPatternList("a.htm", ""));
    EXPECT_FALSE(MatchesPatternList("a.htm", ";;"));
}

TEST(ListMatchingFilesTest, ListsMatchingRegularFilesSortedWithoutHiddenOnes) {
    testing::TempFolder folder;
    for (const char* name : {"b.htm", "A.HTML", "c.gif", ".hidden.htm", "notes.txt"}) folder.write(name, "x");
    std::filesystem::create_directory(folder.path("sub.htm"));
    std::filesystem::create_symlink(folder.path("b.htm"), folder.path("link.htm"));
    std::filesystem::create_symlink(folder.path("gone"), folder.path("dangling.htm"));
    ASSERT_EQ(mkfifo((folder.path("pipe.htm")).c_str(), 0600), 0);

    // Only regular files and links to them are listed, sorted without regard to case (A.HTML
    // before b.htm). The sub-folder, the dangling link and the pipe are left out, and so are dot
    // names unless the pattern itself starts with a dot. A missing folder gives an empty list.
    EXPECT_EQ(ListMatchingFiles(folder.folder(), "*.html;*.htm"),
              (std::vector<std::string>{"A.HTML", "b.htm", "link.htm"}));
    EXPECT_EQ(ListMatchingFiles(folder.folder(), ".*"), (std::vector<std::string>{".hidden.htm"}));
    EXPECT_EQ(ListMatchingFiles(folder.path("missing"), "*.*"), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillane
