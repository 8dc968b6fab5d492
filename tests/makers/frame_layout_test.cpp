/*
 * Tests the frame layout maker. Up to two row lines and two column lines are placed as
 * percentages, where 0 means no line. DivisionSizes turns two lines into FrameSizes, LayoutGrid
 * counts the frames, and BuildFrameset writes the FRAMESET text. It takes FRAME tags already
 * built, for example by BuildFrameDefinition. Results are checked line by line, in full, or
 * against files under TEST_DATA_DIR.
 */
#include "makers/frame_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace quillane {
namespace {

// The file is read in binary so CRLF line ends compare byte for byte. A file that cannot be opened
// fails the expectation and gives an empty string.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/makers/frames/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Sizes(const FrameSizes& s) {
    if (!s.first) return "none";
    return std::to_string(*s.first) + (s.second ? "," + std::to_string(*s.second) : "");
}

TEST(DivisionSizes, FromTheTwoLines) {
    struct Row {
        int a, b;
        const char* sizes;
        int parts;
    };
    const Row rows[] = {
        {0, 0, "none", 1},    {30, 0, "30", 2},      {0, 50, "50", 2},       {30, 70, "30,40", 3},
        {70, 30, "30,40", 3}, {100, 0, "100", 2},    {1, 100, "1,99", 3},    {100, 100, "100", 2},
        // Two lines on one place show as one line and divide the page once.
        {40, 40, "40", 2},
    };
    for (const Row& r : rows) {
        const FrameSizes s = DivisionSizes(r.a, r.b);
        EXPECT_EQ(Sizes(s), r.sizes) << r.a << " " << r.b;
        EXPECT_EQ(s.parts(), r.parts) << r.a << " " << r.b;
    }
}

// The first two values place row lines and the last two place column lines, as the FRAMESET lines
// below show. Border defaults to on and spacing to empty.
FrameLayoutFields Layout(int v1, int v2, int h1, int h2, bool border = true, std::string spacing = {}) {
    return {v1, v2, h1, h2, border, std::move(spacing)};
}

// Placeholder tags f1..fn make it visible which definition lands in which place.
std::vector<std::string> Frames(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back("<FRAME NAME=f" + std::to_string(k) + ">");
    return out;
}

// Any field not passed stays empty, and noResize stays off, so each row below sets only the
// attribute it checks.
FrameDefinitionFields Frame(std::string url = {}, std::string name = {}, std::string scrolling = {},
                            std::string marginHeight = {}, std::string marginWidth = {}, bool noResize = false) {
    FrameDefinitionFields f;
    f.url = std::move(url);
    f.name = std::move(name);
    f.scrolling = std::move(scrolling);
    f.marginHeight = std::move(marginHeight);
    f.marginWidth = std::move(marginWidth);
    f.noResize = noResize;
    return f;
}

// Text up to the first CRLF, or the whole text when there is none, since find then returns npos.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

TEST(LayoutGrid, FrameCounts) {
    struct Row {
        FrameLayoutFields fields;
        bool divided;
        int frames;
    };
    const Row rows[] = {
        {Layout(0, 0, 0, 0), false, 1},    {Layout(0, 0, 50, 0), true, 2},  {Layout(30, 0, 25, 0), true, 4},
        {Layout(30, 70, 25, 60), true, 9}, {Layout(30, 70, 0, 0), true, 3}, {Layout(0, 0, 60, 60), true, 2},
        {Layout(20, 0, 10, 90), true, 6},
    };
    for (const Row& r : rows) {
        const FrameGrid g = LayoutGrid(r.fields);
        EXPECT_EQ(g.divided(), r.divided);
        EXPECT_EQ(g.frameCount(), r.frames);
    }
}

TEST(BuildFrameset, FirstLineFromSizesBorderAndSpacing) {
    struct Row {
        const char* name;
        FrameLayoutFields fields;
        const char* line;
    };
    // When both directions are divided, the outer FRAMESET takes ROWS. The last size is always
    // "*". Spacing, when typed, is written unquoted twice, as FRAMESPACING and as BORDER, leading
    // space included.
    const Row rows[] = {
        {"one column line", Layout(0, 0, 50, 0), "<FRAMESET COLS=\"50%,*\" FRAMEBORDER=1>"},
        {"column line in the second bar", Layout(0, 0, 0, 50), "<FRAMESET COLS=\"50%,*\" FRAMEBORDER=1>"},
        {"two row lines, reversed", Layout(70, 30, 0, 0), "<FRAMESET ROWS=\"30%,40%,*\" FRAMEBORDER=1>"},
        {"rows win over columns", Layout(30, 0, 25, 0), "<FRAMESET ROWS=\"30%,*\" FRAMEBORDER=1>"},
        {"no border", Layout(0, 0, 20, 0, false), "<FRAMESET COLS=\"20%,*\" FRAMEBORDER=0>"},
        {"spacing twice, unquoted", Layout(10, 0, 0, 0, true, "5"),
         "<FRAMESET ROWS=\"10%,*\" FRAMEBORDER=1 FRAMESPACING=5 BORDER=5>"},
        {"spacing as typed", Layout(10, 0, 0, 0, false, " x"),
         "<FRAMESET ROWS=\"10%,*\" FRAMEBORDER=0 FRAMESPACING= x BORDER= x>"},
        {"two column lines on one place", Layout(0, 0, 45, 45), "<FRAMESET COLS=\"45%,*\" FRAMEBORDER=1>"},
        {"lines at the edge", Layout(100, 0, 0, 0), "<FRAMESET ROWS=\"100%,*\" FRAMEBORDER=1>"},
    };
    for (const Row& r : rows) EXPECT_EQ(FirstLine(BuildFrameset(r.fields, Frames(9))), r.line) << r.name;
}

const std::string kNoFrames =
    "<NOFRAMES>\r\n<BODY>\r\n     Enter HTML code and text here to be read by browsers that can't display "
    "frames\r\n</BODY>\r\n</NOFRAMES>";

// Each row part gets an inner COLS frameset, indented five more spaces. Definitions fill the rows
// in order, f1 and f2 in the first row and f3 and f4 in the second.
TEST(BuildFrameset, OneRowLineAndOneColumnLine) {
    EXPECT_EQ(BuildFrameset(Layout(30, 0, 25, 0), Frames(4)),
              "<FRAMESET ROWS=\"30%,*\" FRAMEBORDER=1>\r\n"
              "     <FRAMESET COLS=\"25%,*\">\r\n"
              "          <FRAME NAME=f1>\r\n"
              "          <FRAME NAME=f2>\r\n"
              "     </FRAMESET>\r\n"
              "     <FRAMESET COLS=\"25%,*\">\r\n"
              "          <FRAME NAME=f3>\r\n"
              "          <FRAME NAME=f4>\r\n"
              "     </FRAMESET>\r\n"
              "\r\n" +
                  kNoFrames + "\r\n\r\n</FRAMESET>");
}

TEST(BuildFrameset, ColumnsOnlyAndRowsOnly) {
    EXPECT_EQ(BuildFrameset(Layout(0, 0, 50, 0), Frames(2)),
              "<FRAMESET COLS=\"50%,*\" FRAMEBORDER=1>\r\n"
              "     <FRAME NAME=f1>\r\n"
              "     <FRAME NAME=f2>\r\n"
              "\r\n" +
                  kNoFrames + "\r\n\r\n</FRAMESET>");
    EXPECT_EQ(BuildFrameset(Layout(70, 30, 0, 0, false), Frames(3)),
              "<FRAMESET ROWS=\"30%,40%,*\" FRAMEBORDER=0>\r\n"
              "     <FRAME NAME=f1>\r\n"
              "     <FRAME NAME=f2>\r\n"
              "     <FRAME NAME=f3>\r\n"
              "\r\n" +
                  kNoFrames + "\r\n\r\n</FRAMESET>");
}

TEST(BuildFrameset, ThreeByThreeMatchesItsGoldenFile) {
    std::vector<std::string> frames;
    // Real definitions p1.htm..p9.htm named f1..f9, built by BuildFrameDefinition, fill the nine
    // places.
    for (int k = 1; k <= 9; ++k)
        frames.push_back(BuildFrameDefinition(Frame("p" + std::to_string(k) + ".htm", "f" + std::to_string(k))));
    EXPECT_EQ(BuildFrameset(Layout(70, 30, 25, 60, true, "4"), frames), Golden("layout_3x3.htm"));
}

TEST(BuildFrameset, UndividedOrShortOfDefinitions) {
    // An undivided layout writes nothing at all.
    EXPECT_EQ(BuildFrameset(Layout(0, 0, 0, 0), Frames(1)), "");
    // Missing definitions leave their lines empty rather than reading past the list.
    EXPECT_EQ(BuildFrameset(Layout(0, 0, 50, 0), {}),
              "<FRAMESET COLS=\"50%,*\" FRAMEBORDER=1>\r\n     \r\n     \r\n\r\n" + kNoFrames +
                  "\r\n\r\n</FRAMESET>");
}

TEST(BuildFrameDefinition, AttributesInTheirOrderWhenFilled) {
    struct Row {
        FrameDefinitionFields fields;
        const char* tag;
    };
    // Attributes appear in the order SRC, NAME, SCROLLING, NORESIZE, MARGINHEIGHT, MARGINWIDTH.
    // Only SRC is quoted, and empty fields are left out, so empty fields give a bare <FRAME>.
    const Row rows[] = {
        {Frame(), "<FRAME>"},
        {Frame("a.htm"), "<FRAME SRC=\"a.htm\">"},
        {Frame("", "main"), "<FRAME NAME=main>"},
        {Frame("", "", "No"), "<FRAME SCROLLING=No>"},
        {Frame("", "", "", "", "", true), "<FRAME NORESIZE>"},
        {Frame("", "", "", "3"), "<FRAME MARGINHEIGHT=3>"},
        {Frame("", "", "", "", "7"), "<FRAME MARGINWIDTH=7>"},
        {Frame("x y.htm", "left", "Auto", "1", "2", true),
         "<FRAME SRC=\"x y.htm\" NAME=left SCROLLING=Auto NORESIZE MARGINHEIGHT=1 MARGINWIDTH=2>"},
    };
    for (const Row& r : rows) EXPECT_EQ(BuildFrameDefinition(r.fields), r.tag);
}

}  // namespace
}  // namespace quillane
