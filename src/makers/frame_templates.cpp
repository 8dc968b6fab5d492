/*
 * Describes ten frame layouts in two parallel forms and turns a chosen layout plus typed URLs into
 * frameset markup. TemplateLines holds each layout's text lines and FrameTemplates its list entry,
 * description, URL boxes and preview rectangles. Both are indexed by the same 0-based layout
 * index, so entry i of one must describe the same layout as entry i of the other.
 * BuildFrameTemplate walks a layout's lines, indents them, fills FRAME lines from the URLs, and
 * then appends the shared NOFRAMES block and the closing tag. The three lookup functions map each
 * TemplateFrame to its fixed caption or NAME.
 */
#include "makers/frame_templates.h"

#include "makers/frameset_text.h"

namespace quillane {

namespace {

using F = TemplateFrame;

// One line of a layout: `depth` indentation units, then either the fixed
// text or, when it is null, the FRAME tag of `frame`.
struct TemplateLine {
    // Number of kIndent copies written before the line; 0 puts it at the margin.
    int depth;
    // Null marks a FRAME line built from `frame`; otherwise this exact text is written and `frame`
    // is ignored.
    const char* text;
    // Read only when `text` is null; Line fills it with Main, which no code reads.
    F frame;
};

// One indentation unit of eight spaces, also passed to NoFramesBlock so the NOFRAMES text line
// gets one unit.
constexpr const char* kIndent = "        ";

TemplateLine Line(int depth, const char* text) { return {depth, text, F::Main}; }
TemplateLine Frame(int depth, F frame) { return {depth, nullptr, frame}; }

// Closes the inner FRAMESET of nested layouts; BuildFrameTemplate appends it once more for the
// outer one, so no layout's list contains its outer closing tag.
const char* kEnd = "</FRAMESET>";

// The layouts' lines before the empty line, in list order.
const std::array<std::vector<TemplateLine>, kFrameTemplateCount>& TemplateLines() {
    // Built once on first call; the order must match FrameTemplates. A nested layout opens its
    // inner FRAMESET at depth 1, puts its frames at depth 2 and closes it with kEnd at depth 1.
    static const std::array<std::vector<TemplateLine>, kFrameTemplateCount> lines = {{
        {Line(0, "<FRAMESET ROWS=\"20%,*\">"), Frame(1, F::Top), Frame(1, F::Main)},
        {Line(0, "<FRAMESET ROWS=\"80%,*\">"), Frame(1, F::Main), Frame(1, F::Bottom)},
        {Line(0, "<FRAMESET ROWS=\"20%,60%,*\">"), Frame(1, F::Top), Frame(1, F::Main), Frame(1, F::Bottom)},
        {Line(0, "<FRAMESET COLS=\"20%,*\">"), Frame(1, F::Side), Frame(1, F::Main)},
        {Line(0, "<FRAMESET COLS=\"20%,*\">"), Frame(1, F::Side), Line(1, "<FRAMESET ROWS=\"20%,*\">"),
         Frame(2, F::Top), Frame(2, F::Main), Line(1, kEnd)},
        {Line(0, "<FRAMESET ROWS=\"20%,*\">"), Frame(1, F::Top), Line(1, "<FRAMESET COLS=\"20%,*\">"),
         Frame(2, F::Side), Frame(2, F::Main), Line(1, kEnd)},
        {Line(0, "<FRAMESET COLS=\"20%,*\">"), Frame(1, F::Side), Line(1, "<FRAMESET ROWS=\"80%,*\">"),
         Frame(2, F::Main), Frame(2, F::Bottom), Line(1, kEnd)},
        // The bottom frame's line stands at the margin in this layout.
        {Line(0, "<FRAMESET ROWS=\"80%,*\">"), Line(1, "<FRAMESET COLS=\"20%,*\">"), Frame(2, F::Side),
         Frame(2, F::Main), Line(1, kEnd), Frame(0, F::Bottom)},
        {Line(0, "<FRAMESET COLS=\"20%,*\">"), Frame(1, F::Side), Line(1, "<FRAMESET ROWS=\"20%,60%,*\">"),
         Frame(2, F::Top), Frame(2, F::Main), Frame(2, F::Bottom), Line(1, kEnd)},
        {Line(0, "<FRAMESET ROWS=\"20%,60%,*\">"), Frame(1, F::Top), Line(1, "<FRAMESET COLS=\"20%,*\">"),
         Frame(2, F::Side), Frame(2, F::Main), Line(1, kEnd), Frame(1, F::Bottom)},
    }};
    return lines;
}

// Description texts; the plain and "Full" variant of a layout share one (kTopAndSide serves
// indices 4 and 5).
const char* kTopOnly = "Useful for putting a logo, advertisement or menu items in the top frame and having the content "
                       "display in the Main frame.";
const char* kBottomOnly = "Useful for putting a logo, advertisement, footnotes or menu items in the bottom frame and "
                          "having the content display in the Main frame.";
const char* kTopAndBottom = "Useful for putting a logo and/or menu items in the top frame,  an advertisement , "
                            "footnotes and/or menu items in the bottom frame and having the content display in the "
                            "Main frame.";
const char* kSideOnly =
    "Useful for putting menu items in the Side Menu bar and having the content display in the Main frame.";
const char* kTopAndSide = "Useful for putting a logo in the top frame,  menu items in the Side Menu bar and having "
                          "the content display in the Main frame.";
const char* kBottomAndSide = "Useful for putting a logo, advertisement, or footnotes in the bottom frame,  menu items "
                             "in the Side Menu bar and having the content display in the Main frame.";
const char* kAll = "Useful for putting a logo in the top frame, advertisements or footnotes in the bottom frame,  "
                   "menu items in the Side Menu bar and having the content display in the Main frame.";

}  // namespace

// The switch covers all four enumerators, so "" is returned only for a value outside them.
const char* TemplateUrlCaption(TemplateFrame frame) {
    switch (frame) {
        case F::Top: return "Top Banner URL:";
        case F::Main: return "Main Banner URL:";
        case F::Bottom: return "Bottom Banner URL:";
        case F::Side: return "Side Menu bar URL:";
    }
    return "";
}

// These names go unquoted after NAME= in the generated FRAME lines.
const char* TemplateFrameName(TemplateFrame frame) {
    switch (frame) {
        case F::Top: return "top";
        case F::Main: return "main";
        case F::Bottom: return "bottom";
        case F::Side: return "sidemenu";
    }
    return "";
}

const char* TemplateAreaCaption(TemplateFrame frame) {
    switch (frame) {
        case F::Top: return "Top Banner";
        case F::Main: return "Main Content";
        case F::Bottom: return "Bottom Banner";
        case F::Side: return "Side Menu Bar";
    }
    return "";
}

// Areas are percent rectangles that tile a 100 by 100 preview and follow the nesting in
// TemplateLines. For index 5 the outer ROWS split gives Top the full width (0,0,100,20), and Side
// starts below it (0,20,20,80). For index 7 Bottom sits at depth 0, so it spans the full width
// (0,80,100,20) and Side stops at height 80. Each `frames` list is in enum order (Top, Main,
// Bottom, Side), which is box order.
const std::array<FrameTemplate, kFrameTemplateCount>& FrameTemplates() {
    static const std::array<FrameTemplate, kFrameTemplateCount> templates = {{
        {"Top banner only", kTopOnly, {F::Top, F::Main}, {{F::Top, 0, 0, 100, 20}, {F::Main, 0, 20, 100, 80}}},
        {"Bottom banner only", kBottomOnly, {F::Main, F::Bottom},
         {{F::Main, 0, 0, 100, 80}, {F::Bottom, 0, 80, 100, 20}}},
        {"Top and bottom banners", kTopAndBottom, {F::Top, F::Main, F::Bottom},
         {{F::Top, 0, 0, 100, 20}, {F::Main, 0, 20, 100, 60}, {F::Bottom, 0, 80, 100, 20}}},
        {"Side Menu bar only", kSideOnly, {F::Main, F::Side}, {{F::Side, 0, 0, 20, 100}, {F::Main, 20, 0, 80, 100}}},
        {"Top banner with Side Menu bar", kTopAndSide, {F::Top, F::Main, F::Side},
         {{F::Side, 0, 0, 20, 100}, {F::Top, 20, 0, 80, 20}, {F::Main, 20, 20, 80, 80}}},
        {"Full Top banner with Side Menu bar", kTopAndSide, {F::Top, F::Main, F::Side},
         {{F::Top, 0, 0, 100, 20}, {F::Side, 0, 20, 20, 80}, {F::Main, 20, 20, 80, 80}}},
        {"Bottom banner with Side Menu bar", kBottomAndSide, {F::Main, F::Bottom, F::Side},
         {{F::Side, 0, 0, 20, 100}, {F::Main, 20, 0, 80, 80}, {F::Bottom, 20, 80, 80, 20}}},
        {"Full Bottom banner with Side Menu bar", kBottomAndSide, {F::Main, F::Bottom, F::Side},
         {{F::Side, 0, 0, 20, 80}, {F::Main, 20, 0, 80, 80}, {F::Bottom, 0, 80, 100, 20}}},
        {"Top and Bottom banners w/ Side Menu bar", kAll, {F::Top, F::Main, F::Bottom, F::Side},
         {{F::Side, 0, 0, 20, 100}, {F::Top, 20, 0, 80, 20}, {F::Main, 20, 20, 80, 60}, {F::Bottom, 20, 80, 80, 20}}},
        {"Full Top and Bottom banners w/ Side Menu bar", kAll, {F::Top, F::Main, F::Bottom, F::Side},
         {{F::Top, 0, 0, 100, 20}, {F::Side, 0, 20, 20, 60}, {F::Main, 20, 20, 80, 60}, {F::Bottom, 0, 80, 100, 20}}},
    }};
    return templates;
}

bool TemplateUses(int index, TemplateFrame frame) {
    // Out-of-range indices answer false instead of indexing past the array.
    if (index < 0 || index >= kFrameTemplateCount) return false;
    for (TemplateFrame f : FrameTemplates()[static_cast<std::size_t>(index)].frames)
        if (f == frame) return true;
    return false;
}

std::string BuildFrameTemplate(int index, const TemplateUrls& urls) {
    // Same bounds rule as TemplateUses; the header documents "" for a bad index.
    if (index < 0 || index >= kFrameTemplateCount) return {};
    std::vector<std::string> lines;
    for (const TemplateLine& line : TemplateLines()[static_cast<std::size_t>(index)]) {
        std::string text;
        for (int i = 0; i < line.depth; ++i) text += kIndent;
        if (line.text) {
            text += line.text;
        } else {
            // The URL is indexed by the enum's value (Top 0 … Side 3), which is the TemplateUrls
            // order. It is inserted verbatim, so an empty box gives SRC="".
            text += "<FRAME SRC=\"" + urls[static_cast<std::size_t>(line.frame)] + "\" NAME=" +
                    TemplateFrameName(line.frame) + ">";
        }
        lines.push_back(std::move(text));
    }
    // Joined with CR LF, this element becomes a blank line between the last layout line and
    // <NOFRAMES>.
    lines.push_back("");
    // NoFramesBlock is already CR LF joined internally, so it is pushed as one element.
    lines.push_back(NoFramesBlock(kIndent));
    lines.push_back(kEnd);
    // For layout 0 with URLs a and b this gives the FRAMESET ROWS line, then two indented FRAME
    // lines (NAME=top and NAME=main), a blank line, the NOFRAMES lines and </FRAMESET>, with no
    // trailing break.
    return JoinFrameLines(lines);
}

}  // namespace quillane
