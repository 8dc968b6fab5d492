#include "site/check_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "editor/temp_folder.h"

namespace quillane {
namespace {

using testing::TempFolder;

// Says "<blink>" is an error and "<center>" a warning, where they are.
class ScriptedValidator : public HtmlValidator {
public:
    std::vector<HtmlMessage> validate(std::string_view bytes) const override {
        ++calls;
        std::vector<HtmlMessage> out;
        for (auto [tag, level, text] : {std::tuple{"<blink>", HtmlMessageLevel::Error, "<blink> is not recognized!"},
                                        std::tuple{"<center>", HtmlMessageLevel::Warning, "<center> is obsolete"}}) {
            const auto at = bytes.find(tag);
            if (at == std::string_view::npos) continue;
            const std::string_view before = bytes.substr(0, at);
            const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
            const auto lineStart = before.rfind('\n');
            const int column = static_cast<int>(lineStart == std::string_view::npos ? at + 1 : at - lineStart);
            out.push_back({line, column, level, text});
        }
        return out;
    }
    mutable std::atomic<int> calls{0};
};

// A main page with a broken fragment, a wrong-case link and an HTML error;
// the page it links to has its own broken fragment and a warning.
struct OptionSite {
    OptionSite() {
        dir.write("home.htm",
                  "<TITLE>Home</TITLE><A NAME=\"here\"></A>\n"
                  "<A HREF=\"page2.htm#nope\">n</A> <A HREF=\"page2.htm#part\">p</A> <A HREF=\"#here\">h</A>\n"
                  "<A HREF=\"Page2.htm\">c</A> <A HREF=\"#top\">t</A> <A HREF=\"gone.htm\">g</A>\n"
                  "  <blink>x</blink>\n");
        dir.write("page2.htm", "<p id=\"part\">\n<center><A HREF=\"home.htm#away\">back</A></center>\n");
        // Only a site check that follows from home.htm, not its index, reaches page2.
        dir.write("index.htm", "<TITLE>Index</TITLE>");
    }
    std::string folder() const { return dir.folder(); }
    std::string page(const std::string& name) const { return dir.path(name); }
    TempFolder dir;
    ScriptedValidator validator;
};

constexpr CheckIcon kBroken = CheckIcon::BrokenLink;
constexpr CheckIcon kWarning = CheckIcon::Unverified;

TEST(SiteCheckOptions, NoneChosenChecksNothing) {
    OptionSite site;
    EXPECT_TRUE(PageOptionRows({}, site.page("home.htm"), site.folder(), &site.validator).empty());
    EXPECT_TRUE(SiteOptionRows({}, site.page("home.htm"), site.folder(), &site.validator).empty());
    EXPECT_EQ(site.validator.calls, 0);
}

// Each check alone gives only its own rows; together they come in the
// order of the page.
TEST(SiteCheckOptions, PageRowsOfEachCheck) {
    OptionSite site;
    const OptionRow fragment{{"page2.htm#nope", "Broken fragment", "", kBroken}, "page2.htm#nope"};
    const OptionRow wrongCase{{"Page2.htm", "Wrong case", "", kWarning}, "Page2.htm"};
    const OptionRow html{{"line 4, column 3", "HTML error", "<blink> is not recognized!", kBroken}, "home.htm"};
    const struct {
        SiteCheckOptions options;
        std::vector<OptionRow> rows;
    } cases[] = {
        {{.fragments = true}, {fragment}},
        {{.letterCase = true}, {wrongCase}},
        {{.html = true}, {html}},
        {{.fragments = true, .letterCase = true, .html = true}, {fragment, wrongCase, html}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.options.fragments) + std::to_string(c.options.letterCase) +
                     std::to_string(c.options.html));
        EXPECT_EQ(PageOptionRows(c.options, site.page("home.htm"), site.folder(), &site.validator), c.rows);
    }
}

// The site's rows name the page holding each as the site check does, and
// the pages are those reached from the main page, not from the index page.
TEST(SiteCheckOptions, SiteRowsFollowFromTheMainPage) {
    OptionSite site;
    const std::string home = site.page("home.htm");
    const std::string page2 = site.page("page2.htm");
    const std::vector<OptionRow> expected = {
        {{"page2.htm#nope", "Broken fragment", home, kBroken}, "page2.htm#nope"},
        {{"Page2.htm", "Wrong case", home, kWarning}, "Page2.htm"},
        {{"line 4, column 3: <blink> is not recognized!", "HTML error", home, kBroken}, "home.htm"},
        {{"line 2, column 1: <center> is obsolete", "HTML warning", page2, kWarning}, "page2.htm"},
        {{"home.htm#away", "Broken fragment", page2, kBroken}, "home.htm#away"},
    };
    EXPECT_EQ(SiteOptionRows({.fragments = true, .letterCase = true, .html = true}, home, site.folder(),
                             &site.validator),
              expected);
}

// A root-relative link starts at the site folder given, not the page's.
TEST(SiteCheckOptions, RootLinksStartAtTheSiteFolder) {
    OptionSite site;
    std::filesystem::create_directories(site.dir.path("sub"));
    site.dir.write("sub/deep.htm", "<A HREF=\"/page2.htm#lost\">x</A> <A HREF=\"/PAGE2.htm\">y</A>");
    const std::vector<OptionRow> expected = {
        {{"/page2.htm#lost", "Broken fragment", "", kBroken}, "/page2.htm#lost"},
        {{"/PAGE2.htm", "Wrong case", "", kWarning}, "/PAGE2.htm"},
    };
    EXPECT_EQ(PageOptionRows({.fragments = true, .letterCase = true}, site.page("sub/deep.htm"), site.folder(),
                             &site.validator),
              expected);
}

}  // namespace
}  // namespace quillane
