/*
 * Checks the helpers that sort and resolve link targets. IsRemoteLink decides which links are left
 * unverified, and LinkFilePart reduces a link to the decoded file name it names. NormalizeLink
 * resolves that name against the page's folder and the site root. ScriptFile and the image and
 * page name tests classify the result.
 */
#include "site/link_target.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(LinkTargetTest, RemoteLinksAreAnySchemeOrHost) {
    for (const char* link : {"http://x.org", "HTTP://X.ORG", "https://x.org/a.htm", "ftp://f.org", "mailto:a@b",
                             "tel:+123", "javascript:void(0)", "data:image/gif;base64,R0", "news:comp.x",
                             "//cdn.x.org/a.js", "svn+ssh://h/r"})
        EXPECT_TRUE(IsRemoteLink(link)) << link;
    // A one-letter prefix before ":" (as in C:/pages/a.htm or a:b/c.htm), a prefix starting with a
    // digit, and an empty prefix do not make a link remote.
    for (const char* link : {"a.htm", "sub/a.htm", "../a.htm", "/a.htm", "C:/pages/a.htm", "#top", "", "a:b/c.htm",
                             "1http://x", ":x"})
        EXPECT_FALSE(IsRemoteLink(link)) << link;
}

TEST(LinkTargetTest, FilePartDropsFragmentAndQueryAndDecodes) {
    struct Case {
        const char* link;
        const char* expected;
    } cases[] = {
        {"page.htm#part", "page.htm"},
        {"page.htm?x=1#y", "page.htm"},
        {"#top", ""},
        {"?q", ""},
        {"my%20page.htm", "my page.htm"},
        {"caf%C3%A9.htm", "caf\xC3\xA9.htm"},
        {"100%.htm", "100%.htm"},
        {"bad%zz.htm", "bad%zz.htm"},
        {"end%2", "end%2"},
        {"sub\\page.htm", "sub/page.htm"},
        {"a%23b.htm", "a#b.htm"},
    };
    // Everything from the first # or ? is dropped. A % is decoded only when two hex digits follow
    // it, and backslashes become slashes. Decoding comes after the cut, so %23 stays in the name
    // as #.
    for (const auto& c : cases) EXPECT_EQ(LinkFilePart(c.link), c.expected) << c.link;
}

TEST(LinkTargetTest, NormalizeResolvesAgainstThePagesFolder) {
    struct Case {
        const char* link;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"a.htm", "/site/", "/site/a.htm"},
        {"sub/b.htm", "/site/", "/site/sub/b.htm"},
        {"../up.htm", "/site/sub/", "/site/up.htm"},
        {"../../x.htm", "/site/a/b/", "/site/x.htm"},
        {"sub/../c.htm", "/site/", "/site/c.htm"},
        {"./d.htm", "/site/", "/site/d.htm"},
        {"../../../../e.htm", "/site/", "/e.htm"},  // never above the root
        {"/top.htm", "/site/sub/", "/site/top.htm"},  // the site's main folder
        {"/../f.htm", "/site/sub/", "/f.htm"},
        {"dir/", "/site/", "/site/dir/"},
        {"", "/site/", "/site/"},
        {"a//b.htm", "/site/", "/site/a/b.htm"},
    };
    // The second argument is the page's folder and the third the site root. A link starting with
    // "/" resolves from the root, ".." never climbs above "/", and doubled slashes collapse.
    for (const auto& c : cases) EXPECT_EQ(NormalizeLink(c.link, c.folder, "/site/"), c.expected) << c.link;
}

TEST(LinkTargetTest, ScriptsEndTheirName) {
    EXPECT_EQ(ScriptFile("/s/cgi-bin/form.cgi"), "/s/cgi-bin/form.cgi");
    EXPECT_EQ(ScriptFile("/s/run.pl"), "/s/run.pl");
    // The path is cut after the segment that ends in ".pl"; trailing path text is dropped.
    // ".plain" below does not match because the segment does not end there.
    EXPECT_EQ(ScriptFile("/s/run.pl/extra/path"), "/s/run.pl");
    EXPECT_EQ(ScriptFile("/s/a.pl/b.cgi"), "/s/a.pl/b.cgi");  // ".cgi" is looked for first
    EXPECT_EQ(ScriptFile("/s/example.plain.htm"), std::nullopt);
    EXPECT_EQ(ScriptFile("/s/help.php"), std::nullopt);
    EXPECT_EQ(ScriptFile("/s/RUN.PL"), std::nullopt);  // exact case
}

TEST(LinkTargetTest, ImageAndPageNames) {
    // "weird-gif" counts as an image, so the name only has to end in gif with no dot required. PNG
    // names do not count.
    for (const char* name : {"a.gif", "A.GIF", "b.jpg", "c.JPEG", "weird-gif"}) EXPECT_TRUE(HasImageName(name)) << name;
    for (const char* name : {"a.png", "a.htm", "gif.txt"}) EXPECT_FALSE(HasImageName(name)) << name;
    for (const char* name : {"a.htm", "A.HTML", "b.Htm"}) EXPECT_TRUE(HasPageName(name)) << name;
    // A page name must end in .htm or .html in any case; "a.shtml.bak" fails because of its
    // ending.
    for (const char* name : {"a.txt", "htm/", "a.shtml.bak"}) EXPECT_FALSE(HasPageName(name)) << name;
}

}  // namespace
}  // namespace quillane
