/*
 * Tests the fixed list of frame templates. BuildFrameTemplate(index, urls) fills one layout with
 * the four URLs and is compared with a stored file named after the index counted from one.
 * FrameTemplates gives each entry's name, the frames it uses, its description and its preview
 * areas. The tests check that the frames a layout writes match TemplateUses. They also check that
 * the preview areas cover the preview exactly once.
 */
#include "makers/frame_templates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace quillane {
namespace {

std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/makers/frames/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Index 0 gives "template_01.htm": the number counts from one and is zero-padded to two digits.
std::string TemplateFile(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "template_%02d.htm", index + 1);
    return name;
}

// The URLs in the order top, main, bottom, side menu; the fourth is written under NAME=sidemenu.
const TemplateUrls kUrls = {"top.htm", "main.htm", "bottom.htm", "menu.htm"};

TEST(BuildFrameTemplate, EveryLayoutMatchesItsGoldenFile) {
    for (int i = 0; i < kFrameTemplateCount; ++i)
        EXPECT_EQ(BuildFrameTemplate(i, kUrls), Golden(TemplateFile(i))) << FrameTemplates()[i].entry;
}

TEST(BuildFrameTemplate, BottomLineAtTheMarginOnlyInTheFullBottomLayout) {
    // Layout 7 writes the bottom frame at the left margin, while layout 9 indents it eight spaces
    // and never writes it unindented.
    const std::string bottom = "\r\n<FRAME SRC=\"bottom.htm\" NAME=bottom>\r\n";
    const std::string indented = "\r\n        <FRAME SRC=\"bottom.htm\" NAME=bottom>\r\n";
    EXPECT_NE(BuildFrameTemplate(7, kUrls).find(bottom), std::string::npos);
    EXPECT_NE(BuildFrameTemplate(9, kUrls).find(indented), std::string::npos);
    EXPECT_EQ(BuildFrameTemplate(9, kUrls).find(bottom), std::string::npos);
}

TEST(BuildFrameTemplate, EmptyUrlsGiveEmptySources) {
    // Only the text before the first blank line is compared; empty URLs still give SRC="".
    const std::string text = BuildFrameTemplate(0, {});
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")),
              "<FRAMESET ROWS=\"20%,*\">\r\n"
              "        <FRAME SRC=\"\" NAME=top>\r\n"
              "        <FRAME SRC=\"\" NAME=main>");
}

TEST(BuildFrameTemplate, UrlsWrittenAsTyped) {
    // URLs are not escaped or case-changed: the quotes and the space go into SRC as they are.
    const std::string text = BuildFrameTemplate(3, {"", "a b/\"x\".htm", "", "Menu.HTM"});
    EXPECT_NE(text.find("<FRAME SRC=\"Menu.HTM\" NAME=sidemenu>"), std::string::npos);
    EXPECT_NE(text.find("<FRAME SRC=\"a b/\"x\".htm\" NAME=main>"), std::string::npos);
}

TEST(BuildFrameTemplate, IndexOutsideTheListGivesNothing) {
    // Both -1 and the count itself are outside the list and give empty text.
    EXPECT_EQ(BuildFrameTemplate(-1, kUrls), "");
    EXPECT_EQ(BuildFrameTemplate(kFrameTemplateCount, kUrls), "");
}

TEST(FrameTemplates, EntriesUrlsAndDescriptions) {
    using F = TemplateFrame;
    struct Row {
        const char* entry;
        std::vector<F> frames;
        const char* descriptionStart;
    };
    // Row i is checked against template i. Descriptions are compared by prefix through rfind at
    // position 0, so doubled spaces inside them must match exactly.
    const Row rows[] = {
        {"Top banner only", {F::Top, F::Main}, "Useful for putting a logo, advertisement or menu items in the top"},
        {"Bottom banner only", {F::Main, F::Bottom}, "Useful for putting a logo, advertisement, footnotes or menu"},
        {"Top and bottom banners", {F::Top, F::Main, F::Bottom}, "Useful for putting a logo and/or menu items in the"},
        {"Side Menu bar only", {F::Main, F::Side}, "Useful for putting menu items in the Side Menu bar"},
        {"Top banner with Side Menu bar", {F::Top, F::Main, F::Side}, "Useful for putting a logo in the top frame,  menu"},
        {"Full Top banner with Side Menu bar", {F::Top, F::Main, F::Side},
         "Useful for putting a logo in the top frame,  menu"},
        {"Bottom banner with Side Menu bar", {F::Main, F::Bottom, F::Side}, "Useful for putting a logo, advertisement, or"},
        {"Full Bottom banner with Side Menu bar", {F::Main, F::Bottom, F::Side},
         "Useful for putting a logo, advertisement, or"},
        {"Top and Bottom banners w/ Side Menu bar", {F::Top, F::Main, F::Bottom, F::Side},
         "Useful for putting a logo in the top frame, advertisements"},
        {"Full Top and Bottom banners w/ Side Menu bar", {F::Top, F::Main, F::Bottom, F::Side},
         "Useful for putting a logo in the top frame, advertisements"},
    };
    for (int i = 0; i < kFrameTemplateCount; ++i) {
        const FrameTemplate& t = FrameTemplates()[i];
        SCOPED_TRACE(rows[i].entry);
        EXPECT_STREQ(t.entry, rows[i].entry);
        EXPECT_EQ(t.frames, rows[i].frames);
        EXPECT_EQ(std::string(t.description).rfind(rows[i].descriptionStart, 0), 0u);
        // The layout writes exactly the frames whose URL boxes it shows.
        const std::string text = BuildFrameTemplate(i, kUrls);
        for (int f = 0; f < kTemplateFrameCount; ++f) {
            // Each value from 0 up to kTemplateFrameCount is cast to a frame. A frame counts as
            // written only when ">" follows its NAME value directly.
            const auto frame = static_cast<F>(f);
            const bool written = text.find(std::string(" NAME=") + TemplateFrameName(frame) + ">") != std::string::npos;
            EXPECT_EQ(written, TemplateUses(i, frame)) << TemplateFrameName(frame);
        }
        // The preview shows each of them once.
        EXPECT_EQ(t.areas.size(), t.frames.size());
    }
    EXPECT_STREQ(FrameTemplates()[2].description,
                 "Useful for putting a logo and/or menu items in the top frame,  an advertisement , footnotes and/or "
                 "menu items in the bottom frame and having the content display in the Main frame.");
    EXPECT_STREQ(FrameTemplates()[6].description,
                 "Useful for putting a logo, advertisement, or footnotes in the bottom frame,  menu items in the Side "
                 "Menu bar and having the content display in the Main frame.");
}

// The preview areas of every layout tile the preview without overlapping.
TEST(FrameTemplates, PreviewAreasCoverThePreviewOnce) {
    for (const FrameTemplate& t : FrameTemplates()) {
        SCOPED_TRACE(t.entry);
        // The preview is taken as a 100 by 100 square in cells of 10. An area marks the cells from
        // top/10 up to, but not including, (top+height)/10. For example top 20 and height 80 marks
        // rows 2 to 9. A gap leaves a 0 and an overlap leaves a 2.
        int covered[10][10] = {};
        for (const TemplateArea& a : t.areas)
            for (int y = a.top / 10; y < (a.top + a.height) / 10; ++y)
                for (int x = a.left / 10; x < (a.left + a.width) / 10; ++x) ++covered[y][x];
        for (auto& row : covered)
            for (int c : row) EXPECT_EQ(c, 1);
    }
}

}  // namespace
}  // namespace quillane
