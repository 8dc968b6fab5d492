/*
 * Checks that RestyleAfterEdit, which restyles only a range around an edit, ends with the same
 * per-byte colours as ComputeTagColours run over the whole new text. Each edit is simulated the
 * same way. The old text's colours are moved with the edit and the new bytes set plain.
 * RestyleAfterEdit gets the new text, a lookup into those shown colours and the inserted range,
 * and its spans are copied in only over [from, to). A fixed table of quote, comment and tag edits,
 * 30000 seeded random edits and a size bound on one keystroke all compare against the full
 * colouring. The fixture tests then check when ColourAfterEdit acts.
 */
#include "editor/live_colouring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/document_lifecycle.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TestApp;

// One style per byte, as the editor holds them.
std::vector<int> StyleBytes(const std::vector<StyleSpan>& spans, std::size_t length) {
    // Bytes no span covers stay plain. A later span overwrites an earlier one, and bytes past
    // length are skipped.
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

// Example: "typing inside a tag" puts R at byte 4, before the ">" of "<B>", which turns it into
// "<BR>". removed counts the bytes of before taken out at that position.
const EditRow kEdits[] = {
    {"typing inside a tag", "a <B>bold</B> b <I>x</I>", 4, 0, "R"},
    {"typing between tags", "<P>one</P> two <B>x</B>", 12, 0, "o"},
    {"opening a quote", "<A HREF=x>link</A> and <B>more</B> text", 8, 0, "\""},
    {"closing a quote", "<A HREF=\"x>link</A> and <B>more</B> text", 10, 0, "\""},
    {"a quote running to the end", "<A HREF=x>link</A> and <B>more</B> text", 8, 0, "=\"y"},
    {"starting a comment", "text <B>b</B> -->  <I>i</I> end", 0, 0, "<!--"},
    {"ending a comment", "x <!-- a <B>b</B> c <I>i</I> end", 17, 0, "-->"},
    {"ending the first of two open comments far back", "<!-- a <B>b</B> <!-- c <I>i</I> <P>p</P> end", 41, 0,
     "-->"},
    {"a comment end made across the edit", "<!-- a <B>b</B> -x> <I>i</I>", 17, 1, "->"},
    {"breaking a comment end", "x <!-- a --> <B>b</B>", 10, 1, ""},
    {"typing in a comment after a '>' it holds", "<!-- a ><B>b</B> --> <I>i</I>", 17, 0, "x"},
    {"a comment ended just before a '>' it held", "<!-- a x><B>b</B> --> <I>i</I>", 7, 1, "--"},
    {"typing inside a comment", "<P>a</P><!-- a <B>b</B> --><I>i</I>", 15, 0, "xy"},
    {"pasting a block", "<P>one</P><P>two</P>", 10, 0, "<TABLE><TR><TD \"q\">x</TD></TR></TABLE><!-- c -->"},
    {"deleting a tag's end", "<B>bold</B> <I>it</I>", 2, 1, ""},
    {"deleting a tag's start", "<B>bold</B> <I>it</I>", 4, 1, ""},
    {"replacing a selection", "<A HREF=\"a\">x</A> <B>y</B>", 9, 3, "\"b\" t"},
    {"typing at the end", "<P>text", 7, 0, "<"},
    {"finishing a tag the text ended in", "<P>a</P> <A HREF=\"x\" b", 22, 0, ">"},
    {"tags touching each other", "<TR><TD>a</TD><TD>b</TD></TR><B>c</B>", 5, 0, "H"},
    {"a table tag typed", "<P>a</P> <X>", 10, 0, "TD"},
    {"everything", "<P>a</P>", 0, 8, "<B>\"x</B> y"},
};

std::string TextAfter(const EditRow& e) {
    return e.before.substr(0, e.at) + e.inserted + e.before.substr(e.at + e.removed);
}

// The editor after the edit, before any restyle: the old colours moved with
// the edit, the new bytes plain.
std::vector<int> ShownAfter(const EditRow& e, const TagColouringOptions& options = {}) {
    // The long casts turn the sizes into iterator offsets.
    std::vector<int> shown = StyleBytes(ComputeTagColours(e.before, options).spans, e.before.size());
    shown.erase(shown.begin() + long(e.at), shown.begin() + long(e.at + e.removed));
    shown.insert(shown.begin() + long(e.at), e.inserted.size(), kPlainTextStyle);
    return shown;
}

// The edit made, restyled live: the restyle, and the colours then shown.
struct Restyled {
    Restyle restyle;
    std::vector<int> shown;
};

Restyled RestyleLive(const EditRow& e, const TagColouringOptions& options) {
    Restyled out{{}, ShownAfter(e, options)};
    // The lookup reads the colours shown after the edit, so the restyle sees the old colours where
    // they moved. at() makes any read past the end fail.
    out.restyle = RestyleAfterEdit(
        TextAfter(e), [&](std::size_t pos) { return out.shown.at(pos); }, {e.at, e.at + e.inserted.size()}, options);
    const std::vector<int> fresh = StyleBytes(out.restyle.spans, out.shown.size());
    // Only bytes inside [from, to) take the new colours. A range that stops short leaves stale
    // bytes, which the comparison catches.
    for (std::size_t i = out.restyle.from; i < out.restyle.to; ++i) out.shown[i] = fresh[i];
    return out;
}

std::vector<int> FullColours(const EditRow& e, const TagColouringOptions& options) {
    const std::string after = TextAfter(e);
    return StyleBytes(ComputeTagColours(after, options).spans, after.size());
}

TEST(RestyleAfterEditTest, GivesTheFullColouringOverEveryEdit) {
    // Every edit runs under the default options and again with both set false.
    for (const TagColouringOptions options : {TagColouringOptions{}, TagColouringOptions{false, false}}) {
        for (const EditRow& e : kEdits) {
            const Restyled live = RestyleLive(e, options);
            // The range must start at or before the edit, cover every inserted byte and end inside
            // the text.
            ASSERT_LE(live.restyle.from, e.at) << e.name;
            ASSERT_GE(live.restyle.to, e.at + e.inserted.size()) << e.name;
            ASSERT_LE(live.restyle.to, live.shown.size()) << e.name;
            EXPECT_EQ(live.shown, FullColours(e, options)) << e.name;
        }
    }
}

// Random edits of random texts made of the pieces the colouring looks at:
// any place a restyle stops short shows as a byte off.
TEST(RestyleAfterEditTest, GivesTheFullColouringOverRandomEdits) {
    const char* const pieces[] = {"<!--", "-->", "-", "<B>", "</TD>", "<TABLE ", "<A HREF=", "\"", ">",
                                  "<",    "x",   " ", "\r\n", "!",  "<!-->", "TR"};
    // A fixed seed makes every run repeat the same 30000 edits, so a failure can be replayed from
    // its message. next(0) gives 0, and the low 8 bits of the seed are dropped.
    std::uint32_t seed = 12345;
    auto next = [&seed](std::size_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return bound == 0 ? 0 : std::size_t(seed >> 8) % bound;
    };
    auto randomText = [&](std::size_t most) {
        std::string t;
        for (std::size_t k = next(most + 1); k > 0; --k) t += pieces[next(std::size(pieces))];
        return t;
    };
    for (int round = 0; round < 30000; ++round) {
        const TagColouringOptions options{next(2) == 0, next(2) == 0};
        EditRow e{"random", randomText(14), 0, 0, randomText(3)};
        e.at = next(e.before.size() + 1);
        // Removes at most 6 bytes and never past the end. With 10 bytes and at 7, min(6, 3) + 1 =
        // 4, so 0 to 3 bytes go.
        e.removed = next(std::min<std::size_t>(6, e.before.size() - e.at) + 1);
        ASSERT_EQ(RestyleLive(e, options).shown, FullColours(e, options))
            << "before [" << e.before << "] at " << e.at << " removing " << e.removed << " inserting [" << e.inserted
            << "]";
    }
}

// A key typed in a large page restyles the tags around it, not the page.
TEST(RestyleAfterEditTest, AKeystrokeRestylesOnlyTheTagsAroundIt) {
    std::string page;
    while (page.size() < 100000) page += "<TR><TD ALIGN=\"left\">Cell <B>bold</B></TD></TR><!-- row -->\r\n";
    // The page holds over 100000 bytes of repeated rows and is edited in the middle. The restyled
    // range must stay under 200 bytes.
    const std::size_t at = page.size() / 2;
    const Restyled live = RestyleLive({"", page, at, 0, "x"}, {});
    EXPECT_LT(live.restyle.to - live.restyle.from, 200u);
}

struct ColourAfterEditTest : ::testing::Test {
    TestApp app;
    void SetUp() override {
        NewDocument(app.ctx);
        // Each test starts with live colouring on and turns it off where needed.
        app.ctx.settings.LiveColorTags = 1;
    }
    DocumentView& view() { return *app.active(); }
};

TEST_F(ColourAfterEditTest, OffByDefaultAndOffWithColorTagsOff) {
    app.ctx.settings.LiveColorTags = 0;
    app.editor().setText("<P>x</P>");
    const ByteRange edited{0, 8};
    // Both LiveColorTags and ColorTags must be nonzero. An empty appliedSpans means nothing
    // reached the editor.
    ColourAfterEdit(app.ctx, view(), &edited);
    EXPECT_TRUE(app.editor().appliedSpans.empty());
    app.ctx.settings.LiveColorTags = 1;
    app.ctx.settings.ColorTags = 0;
    ColourAfterEdit(app.ctx, view(), &edited);
    EXPECT_TRUE(app.editor().appliedSpans.empty());
}

// Without a full colouring standing, the whole text is coloured as ColorTags
// colours it, in silence and without marking the document modified.
TEST_F(ColourAfterEditTest, ColoursTheWholeTextAsColorTagsWouldButSaysNothing) {
    app.ctx.settings.TableColorTags = 0;
    const std::string text = "<TD>a</TD><A HREF=\"x>y</A>";
    app.editor().setText(text);
    view().document().modified = false;
    ColourAfterEdit(app.ctx, view(), nullptr);
    // With TableColorTags at 0, the expected colouring is the one from options {true, false}.
    EXPECT_EQ(app.editor().appliedSpans, ComputeTagColours(text, {true, false}).spans);
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_FALSE(view().document().modified);
    ASSERT_TRUE(view().document().tagColours);
    // The standing colouring records the editor's style generation at the time it was applied.
    EXPECT_EQ(view().document().tagColours->styleGeneration, app.editor().styleGeneration());
}

// Colours moved by typing while the option was off are no full colouring: a
// later edit with it on colours the whole text again.
TEST_F(ColourAfterEditTest, TypingWithTheOptionOffDropsTheStandingColouring) {
    app.editor().setText("<P>x</P>");
    ColorTags(app.ctx, view());
    ASSERT_TRUE(view().document().tagColours);
    app.ctx.settings.LiveColorTags = 0;
    const ByteRange edited{0, 1};
    // With LiveColorTags off, this edit drops the standing colouring rather than restyling.
    ColourAfterEdit(app.ctx, view(), &edited);
    EXPECT_FALSE(view().document().tagColours);
}

}  // namespace
}  // namespace quillane
