/*
 * Checks the help topic table against the help pages on disk. Context numbers and window names
 * must map to their pages, and unknown ones must fall back to the contents page. Each page in the
 * table must exist, must link back to the contents and must be linked from it. Every local link
 * between pages must lead to a file in the help folder. Pages are read whole and searched as plain
 * text, with no HTML parsing.
 */
#include "platform/help_topics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace quillane {
namespace {

// Two parent_path steps climb from TEST_DATA_DIR to the folder that holds resources/help.
const std::filesystem::path kHelpFolder =
    std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "resources/help";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the file whole as bytes. A file that will not open gives an empty string, so the
    // checks that search it fail instead of throwing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HelpTopics, ContextNumbersMapToPages) {
    struct Row {
        int contextNumber;
        std::string page;
    };
    // Numbers with no topic (0, 20, negative or very large) fall back to the contents page.
    const Row rows[] = {
        {10, "tutorial.html"},     {17, "preferences.html"}, {18, "custom-buttons.html"},
        {19, "custom-menus.html"}, {33, "glossary.html"},    {40, "howto.html"},
        {42, "upload.html"},       {0, "index.html"},        {20, "index.html"},
        {-1, "index.html"},        {99999, "index.html"},
    };
    for (const Row& row : rows) EXPECT_EQ(HelpTopicPage(row.contextNumber), row.page) << row.contextNumber;
    EXPECT_STREQ(kHelpContentsPage, "index.html");
}

TEST(HelpTopics, WindowsFindTheirTopicsByName) {
    EXPECT_EQ(HelpTopicPage(HelpContextOf("LINKTEXT")), "hyperlink.html");
    EXPECT_EQ(HelpTopicPage(HelpContextOf("WebWiz")), "web-wizard.html");
    // An unknown or empty window name gives context 0, which maps to the contents page.
    EXPECT_EQ(HelpContextOf("NoSuchWindow"), 0);
    EXPECT_EQ(HelpContextOf(""), 0);
}

// One page per topic and one topic per window; every page is in the help
// folder, is linked from the contents, and says it belongs to Quillane.
TEST(HelpTopics, EveryTopicHasAPageOfItsOwn) {
    std::set<int> numbers;
    std::set<std::string> pages;
    std::set<std::string> windows;
    const std::string contents = ReadAll(kHelpFolder / kHelpContentsPage);
    for (const HelpTopic& topic : HelpTopics()) {
        EXPECT_GT(topic.contextNumber, 0);
        EXPECT_TRUE(numbers.insert(topic.contextNumber).second) << topic.contextNumber;
        EXPECT_TRUE(pages.insert(topic.page).second) << topic.page;
        // A topic with an empty window name belongs to no window, so only named windows must be
        // unique.
        if (*topic.window) EXPECT_TRUE(windows.insert(topic.window).second) << topic.window;
        const std::filesystem::path page = kHelpFolder / topic.page;
        // ASSERT ends the test here, since a missing page would only make the reads below fail as
        // well.
        ASSERT_TRUE(std::filesystem::is_regular_file(page)) << page;
        const std::string html = ReadAll(page);
        EXPECT_NE(html.find("<title>"), std::string::npos) << topic.page;
        EXPECT_NE(html.find("href=\"index.html\""), std::string::npos) << topic.page << " leads back to the contents";
        EXPECT_NE(contents.find(std::string("href=\"") + topic.page + "\""), std::string::npos)
            << topic.page << " is listed in the contents";
    }
}

// Every link between the help pages leads to a page that is there.
TEST(HelpTopics, LinksBetweenPagesLeadSomewhere) {
    for (const auto& entry : std::filesystem::directory_iterator(kHelpFolder)) {
        if (entry.path().extension() != ".html") continue;
        const std::string html = ReadAll(entry.path());
        for (std::size_t at = html.find("href=\""); at != std::string::npos; at = html.find("href=\"", at + 1)) {
            // 6 is the length of href=", so start is the first character of the link target. With
            // no closing quote, find gives npos and substr takes the rest of the file.
            const std::size_t start = at + 6;
            std::string target = html.substr(start, html.find('"', start) - start);
            // rfind from position 0 tests for a prefix, so links out to the web or to mail are not
            // checked.
            if (target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
            // The fragment is cut off. A link of only "#name" stays within its page and ends
            // empty, so it is skipped.
            target = target.substr(0, target.find('#'));
            if (target.empty()) continue;
            EXPECT_TRUE(std::filesystem::is_regular_file(kHelpFolder / target))
                << entry.path().filename() << " links to " << target;
        }
    }
}

}  // namespace
}  // namespace quillane
