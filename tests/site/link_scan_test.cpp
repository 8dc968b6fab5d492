/*
 * Checks ScanLinks with the wider rules of WideLinkKinds. These add scripts, media, embeds, srcset
 * candidates and url() in style attributes and STYLE elements, each reported with its rule index
 * and byte offset. Id and name collection happens only when asked. Grouped by rule, the results
 * reproduce ExtractLinks under PageLinkKinds. TextPositions and OffsetOfPosition convert between
 * byte offsets and 1-based lines and columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "site/link_extraction.h"
#include "site/link_kinds.h"
#include "site/text_position.h"

namespace quillane {
namespace {

// Each link of the wider rules as "kind:link".
std::vector<std::string> Wide(std::string_view page) {
    // The rules are kept in a local because each FoundLink's rule field is an index into this same
    // list.
    const auto rules = WideLinkKinds();
    std::vector<std::string> out;
    // skipComments is asked for here, and the "comments are passed over" case depends on it.
    for (const FoundLink& f : ScanLinks(page, rules, {.skipComments = true}).links)
        out.push_back(std::string(LinkKindName(rules[f.rule].kind)) + ":" + f.link);
    return out;
}

struct WideCase {
    const char* name;
    const char* page;
    std::vector<std::string> expected;
};

// Expected entries follow page order across kinds. In "srcset candidates" a.jpg appears twice,
// once from src and once from srcset, so duplicates are kept.
const WideCase kWideCases[] = {
    {"the four kinds of the site check", R"(<FRAME SRC="f.htm"><A HREF="a.htm"><BODY BACKGROUND="b.gif"><IMG SRC="i.gif">)",
     {"frame:f.htm", "link:a.htm", "background:b.gif", "image:i.gif"}},
    {"script, style sheet and icon", R"(<script src="app.js"></script><link rel=stylesheet href=s.css><link rel=icon href='i.ico'>)",
     {"script:app.js", "link:s.css", "link:i.ico"}},
    {"media and their sources", R"(<audio src="a.mp3"></audio><video src=v.mp4 poster="p.jpg"><source src="v.webm"><track src="t.vtt"></video>)",
     {"media:a.mp3", "media:v.mp4", "image:p.jpg", "media:v.webm", "media:t.vtt"}},
    {"embed and object", R"(<EMBED SRC="e.swf"><OBJECT DATA="o.svg"></OBJECT>)", {"embed:e.swf", "embed:o.svg"}},
    {"srcset candidates", R"(<img src="a.jpg" srcset="a.jpg 1x, b.jpg 2x,c.jpg  3x">)",
     {"image:a.jpg", "image:a.jpg", "image:b.jpg", "image:c.jpg"}},
    {"srcset without descriptors", R"(<picture><source srcset="w.webp"><img srcset=" x.png , y.png "></picture>)",
     {"image:w.webp", "image:x.png", "image:y.png"}},
    {"url() in a style attribute", R"x(<div style="background: url('bg.png'); list-style: URL(dot.gif)">)x",
     {"style:bg.png", "style:dot.gif"}},
    {"url() in a STYLE element", "<style>\nbody { background: url(\"body.jpg\") }\n.x { b: url( x.png ) }\n</style><a href=after.htm>",
     {"style:body.jpg", "style:x.png", "link:after.htm"}},
    {"a STYLE element left open runs to the end", "<style>a{b:url(u.png)} <a href=no.htm>", {"style:u.png"}},
    {"SRC of other tags is nothing", R"(<INPUT SRC="b.gif"><FOO SRC="x">)", {}},
    {"comments are passed over", R"(<!-- <a href="old.htm"> --><a href="new.htm"><!-- open <img src=x.gif>)",
     {"link:new.htm"}},
    {"empty url() is nothing", R"x(<div style="a: url()">)x", {}},
};

TEST(ScanLinksTest, FindsTheWiderKinds) {
    for (const auto& c : kWideCases) EXPECT_EQ(Wide(c.page), c.expected) << c.name;
}

TEST(ScanLinksTest, OffsetsPointAtTheLinkAsWritten) {
    const std::string page = "<a href=\"one.htm\">\n<img srcset=\"a.png 1x, b.png 2x\" style='x:url(c.png)'>";
    // Slicing the page at the offset for the link's length must give the link back. This holds for
    // srcset pieces and url() contents too, so offsets point inside the attribute, not at its
    // start.
    for (const FoundLink& f : ScanLinks(page, WideLinkKinds()).links)
        EXPECT_EQ(page.substr(f.offset, f.link.size()), f.link);
}

TEST(ScanLinksTest, CollectsIdsAndNamesOnlyWhenAsked) {
    const std::string page = R"(<h2 id="part">x</h2><a name=top></a><p ID='Mixed'><input name=" q ">)";
    // With no collectIds option the id list stays empty, even though the page has ids.
    EXPECT_TRUE(ScanLinks(page, WideLinkKinds()).ids.empty());
    // With no rules only ids are gathered. Both id and name attributes count, letter case is kept
    // ("Mixed"), and spaces are trimmed (" q " becomes "q").
    EXPECT_EQ(ScanLinks(page, {}, {.collectIds = true}).ids, (std::vector<std::string>{"part", "top", "Mixed", "q"}));
}

TEST(ScanLinksTest, TheSiteCheckRulesFindWhatExtractLinksFinds) {
    const std::string page = "<FRAME SRC=f.htm><a href='a.htm'><IMG SRC=\"i.gif\" BACKGROUND=b.gif><A HREF=\"c.htm\">";
    const auto rules = PageLinkKinds();
    std::vector<std::vector<std::string>> byRule(rules.size());
    // The scan's links are bucketed by rule index. The BACKGROUND on the IMG tag must land in the
    // background bucket, as ExtractLinks puts it.
    for (const FoundLink& f : ScanLinks(page, rules).links) byRule[f.rule].push_back(f.link);
    EXPECT_EQ(byRule, ExtractLinks(page, rules));
}

TEST(TextPositionsTest, LinesAndColumnsInCharacters) {
    // "é" is two bytes and one column; a CR is a column of its line.
    const std::string text = "ab\r\nc\xc3\xa9x\n\nlast";
    TextPositions positions(text);
    struct Case {
        std::size_t offset, line, column;
    } cases[] = {{0, 1, 1}, {1, 1, 2}, {4, 2, 1}, {7, 2, 3}, {9, 3, 1}, {10, 4, 1}, {13, 4, 4}};
    for (const auto& c : cases) {
        const auto at = positions.at(c.offset);
        EXPECT_EQ(at.line, c.line) << c.offset;
        EXPECT_EQ(at.column, c.column) << c.offset;
        // OffsetOfPosition is the inverse of TextPositions::at for each case.
        EXPECT_EQ(OffsetOfPosition(text, c.line, c.column), c.offset) << c.offset;
    }
    // Asked again out of order: the same answers.
    EXPECT_EQ(positions.at(4).line, 2u);
}

TEST(TextPositionsTest, PlacesPastTheEndStopAtTheEnd) {
    const std::string text = "one\r\ntwo";
    EXPECT_EQ(OffsetOfPosition(text, 1, 99), 3u);  // before the CR LF
    EXPECT_EQ(OffsetOfPosition(text, 9, 1), text.size());
    EXPECT_EQ(OffsetOfPosition(text, 0, 0), 0u);
}

}  // namespace
}  // namespace quillane
