/*
 * Checks the page link extractor, the comment stripper and the title reader. ExtractLinks with
 * PageLinkKinds returns one list per kind, each in page order. The tables cover attribute
 * spellings, quoting, tags left open and invalid bytes. A literal-text search serves as a
 * cross-check, and a long run of unclosed tags checks that the scan never goes back.
 */
#include "site/link_extraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/text_search.h"

namespace quillane {
namespace {

using Links = std::vector<std::vector<std::string>>;

// Fixes the rules to PageLinkKinds, so every result below is four lists indexed 0 to 3 in the kind
// order named by the next comment.
Links Extract(std::string_view page) { return ExtractLinks(page, PageLinkKinds()); }

// Frame sources, links, background images, images.
struct ExtractionCase {
    const char* name;
    const char* page;
    Links expected;
};

// An empty inner list means that kind found nothing. Several links of one kind keep the order they
// have in the page, and a repeated attribute in one tag yields both values.
const ExtractionCase kExtractionCases[] = {
    {"literal forms", R"(<FRAME SRC="f.htm"><A HREF="a.htm">x</A><BODY BACKGROUND="bg.gif"><IMG SRC="i.gif">)",
     {{"f.htm"}, {"a.htm"}, {"bg.gif"}, {"i.gif"}}},
    {"lower case names", R"(<frame src="f.htm"><a href="a.htm"><body background="bg.gif"><img src="i.gif">)",
     {{"f.htm"}, {"a.htm"}, {"bg.gif"}, {"i.gif"}}},
    {"attribute after another", R"(<IMG ALT="x" SRC="a.gif"><A NAME=top HREF="b.htm">)", {{}, {"b.htm"}, {}, {"a.gif"}}},
    {"single quotes", "<A HREF='s.htm'><IMG SRC='s.gif'>", {{}, {"s.htm"}, {}, {"s.gif"}}},
    {"unquoted values", "<A HREF=u.htm><IMG SRC=u.gif WIDTH=2><FRAME SRC=f.htm>", {{"f.htm"}, {"u.htm"}, {}, {"u.gif"}}},
    {"spaces around =", "<A HREF = \"sp.htm\"><IMG\nSRC\t=\n'sp.gif'>", {{}, {"sp.htm"}, {}, {"sp.gif"}}},
    {"spaces inside the quotes are not part of the link", R"(<A HREF="  pad.htm  ">)", {{}, {"pad.htm"}, {}, {}}},
    {"a quoted > does not end the tag", R"(<A TITLE="a > b" HREF="q.htm">)", {{}, {"q.htm"}, {}, {}}},
    {"another attribute's text is not a link", R"(<A TITLE="HREF=no.htm" HREF="yes.htm">)", {{}, {"yes.htm"}, {}, {}}},
    {"iframe sources are frames", R"(<IFRAME SRC="in.htm"></IFRAME>)", {{"in.htm"}, {}, {}, {}}},
    {"SRC of other tags is no image", R"(<SCRIPT SRC="s.js"></SCRIPT><INPUT SRC="b.gif">)", {{}, {}, {}, {}}},
    {"HREF of any tag", R"(<LINK REL=stylesheet HREF="s.css"><AREA HREF="m.htm">)", {{}, {"s.css", "m.htm"}, {}, {}}},
    {"BACKGROUND of any tag", R"(<TABLE BACKGROUND="t.jpg"><TD BACKGROUND='c.gif'>)", {{}, {}, {"t.jpg", "c.gif"}, {}}},
    {"order of the page within a kind", R"(<A HREF="1"><IMG SRC="i"><A HREF="2"><A HREF="3">)",
     {{}, {"1", "2", "3"}, {}, {"i"}}},
    {"two values in one tag", R"(<A HREF="x" HREF="y">)", {{}, {"x", "y"}, {}, {}}},
    {"empty value", R"(<A HREF="">)", {{}, {""}, {}, {}}},
    {"attribute without a value", "<A HREF><IMG SRC>", {{}, {}, {}, {}}},
    {"end tags and declarations", R"(<!DOCTYPE HTML><?xml version="1.0"?></A HREF="end.htm">)", {{}, {}, {}, {}}},
    {"a lone < in the text", R"(1 < 2 <A HREF="lt.htm">)", {{}, {"lt.htm"}, {}, {}}},
    {"a tag left open ends at the next", R"(<A HREF="open.htm" <IMG SRC="next.gif">)", {{}, {"open.htm"}, {}, {"next.gif"}}},
    {"unterminated quote runs to the end", "<A HREF=\"rest.htm>text", {{}, {"rest.htm>text"}, {}, {}}},
    {"tags inside a script are read", R"(<SCRIPT>document.write('<A HREF="w.htm">')</SCRIPT>)", {{}, {"w.htm"}, {}, {}}},
    {"value with fragment and query kept whole", R"(<A HREF="p.htm?a=1&amp;b=2#top">)", {{}, {"p.htm?a=1&amp;b=2#top"}, {}, {}}},
    {"invalid UTF-8 passes through", "<A HREF=\"\xff\xfe.htm\">", {{}, {"\xff\xfe.htm"}, {}, {}}},
};

TEST(ExtractLinksTest, FindsEachKindInAnyWriting) {
    // The case name is streamed after the check so a failure says which row broke.
    for (const auto& c : kExtractionCases) EXPECT_EQ(Extract(c.page), c.expected) << c.name;
}

// The links found by searching for the literal texts FRAME SRC=", HREF=",
// BACKGROUND=" and IMG SRC=" (letter case ignored): the extractor keeps
// finding all of them in tags written that way.
std::vector<std::string> LiteralLinks(std::string_view page, std::string_view pattern) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // The search restarts just past the previous pattern. A tag such as <IFRAME SRC="inner.htm">
    // contains FRAME SRC=" and so counts as a frame here, which the extractor's iframe rule
    // matches.
    while (auto at = FindForward(page, pattern, from, false)) {
        std::size_t start = *at + pattern.size();
        // Without a closing quote this is npos, and substr clamps the length so the link runs to
        // the end of the page.
        std::size_t end = page.find('"', start);
        // The spaces are trimmed from both ends to match the extractor, so the quoted " two.htm "
        // in the page below compares as two.htm.
        std::string link(page.substr(start, end - start));
        while (!link.empty() && link.front() == ' ') link.erase(0, 1);
        while (!link.empty() && link.back() == ' ') link.pop_back();
        out.push_back(link);
        from = start;
    }
    return out;
}

TEST(ExtractLinksTest, FindsEverythingTheLiteralSearchFinds) {
    const std::string page =
        "<HTML><HEAD><TITLE>T</TITLE><LINK HREF=\"style.css\"></HEAD>\r\n"
        "<BODY BACKGROUND=\"back.gif\" TEXT=\"#000000\">\r\n"
        "<FRAMESET><FRAME SRC=\"left.htm\"><frame src=\"right.htm\" NAME=r></FRAMESET>\r\n"
        "<A HREF=\"one.htm\">1</A> <a href=\" two.htm \">2</a> <A HREF=\"http://x.org/\">x</A>\r\n"
        "<IMG SRC=\"a.gif\" WIDTH=1><img src=\"b.jpg\"><TD BACKGROUND=\"cell.jpg\">\r\n"
        "<IFRAME SRC=\"inner.htm\"></IFRAME><A HREF=\"mailto:me@x.org\">m</A>\r\n";
    const Links found = Extract(page);
    const char* patterns[] = {"FRAME SRC=\"", "HREF=\"", "BACKGROUND=\"", "IMG SRC=\""};
    // k indexes both the extractor's kinds and this pattern array, so the patterns must stay in
    // the kind order.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(found[k], LiteralLinks(page, patterns[k])) << patterns[k];
}

// Each "<!--" is removed through the first "-->" after it, or to the end when none follows. A
// second "<!--" inside a comment opens nothing, so its outer " c -->" survives, and a "-->" with
// no opener stays as text.
TEST(RemoveCommentsTest, RemovesFromOpenToNextClose) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a<!-- x -->b", "ab"},
        {"a<!-- <A HREF=\"hidden.htm\"> -->b<!--c-->d", "abd"},
        {"<!---->", ""},
        {"a<!-->b-->c", "ac"},  // the "-->" is looked for after the "<!--"
        {"a<!-- never closed <A HREF=\"x\">", "a"},
        {"a-->b", "a-->b"},
        {"<!-- a <!-- b --> c -->", " c -->"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveComments(c.text), c.expected) << c.text;
}

// The extractor runs on the text RemoveComments returns, so the commented old.htm is gone before
// any tag is read.
TEST(RemoveCommentsTest, ALinkInsideACommentIsNotFound) {
    EXPECT_EQ(Extract(RemoveComments("<!-- <A HREF=\"old.htm\"> --><A HREF=\"new.htm\">")),
              (Links{{}, {"new.htm"}, {}, {}}));
}

// Tag names match in any letter case and the title is trimmed. A stray </TITLE> before the opening
// tag is passed over, while a title with no closing tag gives an empty string.
TEST(PageTitleTest, TextBetweenTheTitleTags) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<TITLE>Home</TITLE>", "Home"},
        {"<title>  Spaced  </title>", "Spaced"},
        {"<Title>Mixed</tItLe>", "Mixed"},
        {"<TITLE>no end", ""},
        {"no title", ""},
        {"</TITLE><TITLE>second</TITLE>", "second"},
        {"<TITLE></TITLE>", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PageTitle(c.text), c.expected) << c.text;
}

TEST(ExtractLinksTest, LinearOnLongHostileText) {
    // Many unclosed tags and quotes must not make the scan go back.
    std::string page;
    // Each repetition holds exactly one quote, so 20000 quotes pair into 10000 quoted values.
    for (int i = 0; i < 20000; ++i) page += "<A HREF=x <IMG SRC='y ";
    const Links found = Extract(page);
    // Each quote closes at the next repetition's: every other pair is read.
    EXPECT_EQ(found[1].size(), 10000u);
    EXPECT_EQ(found[3].size(), 10000u);
}

}  // namespace
}  // namespace quillane
