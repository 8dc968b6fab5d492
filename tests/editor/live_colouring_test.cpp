#include "editor/live_colouring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document_lifecycle.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TestApp;

// One style per byte, as the editor holds them.
std::vector<int> StyleBytes(const std::vector<StyleSpan>& spans, std::size_t length) {
    std::vector<int> out(length, kPlainTextStyle);
    for (const StyleSpan& s : spans)
        for (std::size_t i = s.start; i < s.start + s.length && i < length; ++i) out[i] = s.style;
    return out;
}

// An edit: `removed` bytes at `at` replaced by `inserted`.
struct EditRow {
    const char* name;
    std::string before;
    std::size_t at;
    std::size_t removed;
    std::string inserted;
};

const EditRow kEdits[] = {
    {"typing inside a tag", "a <B>bold</B> b <I>x</I>", 4, 0, "R"},
    {"opening a quote", "<A HREF=x>link</A> and <B>more</B> text", 8, 0, "\""},
    {"closing a quote", "<A HREF=\"x>link</A> and <B>more</B> text", 10, 0, "\""},
    {"starting a comment", "text <B>b</B> -->  <I>i</I> end", 0, 0, "<!--"},
    {"ending a comment", "x <!-- a <B>b</B> c <I>i</I> end", 17, 0, "-->"},
    {"breaking a comment end", "x <!-- a --> <B>b</B>", 10, 1, ""},
    {"pasting a block", "<P>one</P><P>two</P>", 10, 0, "<TABLE><TR><TD \"q\">x</TD></TR></TABLE><!-- c -->"},
    {"deleting a tag's end", "<B>bold</B> <I>it</I>", 2, 1, ""},
    {"replacing a selection", "<A HREF=\"a\">x</A> <B>y</B>", 9, 3, "\"b\" t"},
    {"typing at the end", "<P>text", 7, 0, "<"},
};

// The restyled range covers every byte whose colour in the editor (the old
// colours moved with the edit, new text plain) differs from a full colouring.
TEST(RestyleRangeTest, CoversEveryByteTheEditRecoloured) {
    for (const EditRow& e : kEdits) {
        const std::string after = e.before.substr(0, e.at) + e.inserted + e.before.substr(e.at + e.removed);
        const std::vector<StyleSpan> oldSpans = ComputeTagColours(e.before, {}).spans;
        const std::vector<StyleSpan> newSpans = ComputeTagColours(after, {}).spans;
        const ByteRange edited{e.at, e.at + e.inserted.size()};
        const ByteRange range = RestyleRange(oldSpans, e.before.size(), newSpans, after.size(), edited);
        ASSERT_LE(range.from, range.to) << e.name;
        ASSERT_LE(range.to, after.size()) << e.name;

        std::vector<int> shown = StyleBytes(oldSpans, e.before.size());
        shown.erase(shown.begin() + long(e.at), shown.begin() + long(e.at + e.removed));
        shown.insert(shown.begin() + long(e.at), e.inserted.size(), kPlainTextStyle);
        const std::vector<int> expected = StyleBytes(newSpans, after.size());
        for (std::size_t i = range.from; i < range.to; ++i) shown[i] = expected[i];
        EXPECT_EQ(shown, expected) << e.name;
        EXPECT_LE(range.from, edited.from) << e.name;
        EXPECT_GE(range.to, edited.to) << e.name;
    }
}

TEST(RestyleRangeTest, AnEditThatChangesNoColourRestylesOnlyItself) {
    const std::string before = "<P>one two three</P>";
    const std::string after = "<P>one twoo three</P>";
    const auto spans = [](const std::string& t) { return ComputeTagColours(t, {}).spans; };
    EXPECT_EQ(RestyleRange(spans(before), before.size(), spans(after), after.size(), {10, 11}), (ByteRange{10, 11}));
}

struct LiveTagColouringTest : ::testing::Test {
    TestApp app;
    void SetUp() override { NewDocument(app.ctx); }
    LiveTagColouring live;
};

TEST_F(LiveTagColouringTest, OffByDefaultAndOffWithColorTagsOff) {
    app.editor().setText("<P>x</P>");
    EXPECT_EQ(app.ctx.settings.LiveColorTags, 0);
    live.afterEdit(app.ctx, app.editor(), {0, 8});
    EXPECT_TRUE(app.editor().appliedSpans.empty());
    app.ctx.settings.LiveColorTags = 1;
    app.ctx.settings.ColorTags = 0;
    live.afterEdit(app.ctx, app.editor(), {0, 8});
    EXPECT_TRUE(app.editor().appliedSpans.empty());
}

TEST_F(LiveTagColouringTest, ColoursAsColorTagsWouldButSaysNothing) {
    app.ctx.settings.LiveColorTags = 1;
    app.ctx.settings.TableColorTags = 0;
    const std::string text = "<TD>a</TD><A HREF=\"x>y</A>";
    app.editor().setText(text);
    app.active()->document().modified = false;
    live.afterEdit(app.ctx, app.editor(), {0, text.size()});
    TagColouringOptions options;
    options.tableTags = false;
    EXPECT_EQ(app.editor().appliedSpans, ComputeTagColours(text, options).spans);
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_FALSE(app.active()->document().modified);
}

}  // namespace
}  // namespace quillane
