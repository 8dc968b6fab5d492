#include "editor/live_colouring.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "context/app_context.h"
#include "editor/document_view.h"

namespace quillane {

namespace {

using ShownStyle = std::function<int(std::size_t)>;
constexpr std::size_t npos = std::string_view::npos;

// Whether the '>' at q, as shown, ends a tag or comment. One in a tag's
// colour always does (a '>' within a quoted value has the value's colour);
// one in a comment's colour does after "--", a comment ending at its first
// "-->".
bool ShownTokenEnd(std::string_view text, const ShownStyle& shown, std::size_t q) {
    if (text[q] != '>') return false;
    const int style = shown(q);
    if (style == kTagStyle || style == kTableTagStyle) return true;
    return style == kCommentStyle && q >= 2 && text[q - 1] == '-' && text[q - 2] == '-';
}

// Whether the colouring shown began a tag or comment at pos, so that a
// colouring started there goes on as the full one did. Inside a tag or
// comment every byte after its '<' is coloured, save the unfinished end of a
// tag the text ends in; so a coloured '<' after a plain byte begins one.
bool ShownTokenStart(std::string_view text, const ShownStyle& shown, std::size_t pos) {
    if (text[pos] != '<') return false;
    if (pos == 0 || ShownTokenEnd(text, shown, pos - 1)) return true;
    return shown(pos - 1) == kPlainTextStyle && shown(pos) != kPlainTextStyle;
}

// The last tag or comment the colouring shown began before pos, or 0.
std::size_t TokenStartBefore(std::string_view text, const ShownStyle& shown, std::size_t pos) {
    while (pos > 0) {
        pos = text.rfind('<', pos - 1);
        if (pos == npos) return 0;
        if (ShownTokenStart(text, shown, pos)) return pos;
    }
    return 0;
}

}  // namespace

Restyle RestyleAfterEdit(std::string_view text, const ShownStyle& shown, ByteRange edited,
                         const TagColouringOptions& options) {
    const std::size_t n = text.size();
    edited.to = std::min(edited.to, n);
    edited.from = std::min(edited.from, edited.to);

    // Bytes before the edit keep their colours up to the tag the edit falls
    // in or follows: the colouring starts again there.
    std::size_t from = TokenStartBefore(text, shown, edited.from);
    // But a "<!--" with no "-->" anywhere after it is plain text, and so is
    // every later one: a "-->" the edit makes turns the first of them into a
    // comment, however far before the edit. That one lies after the last
    // "-->" before the edit.
    const std::size_t near = edited.from >= 2 ? edited.from - 2 : 0;
    if (text.substr(near, edited.to + 2 - near).find("-->") != npos) {
        const std::size_t lastEnd = edited.from >= 3 ? text.rfind("-->", edited.from - 3) : npos;
        const std::size_t open = text.find("<!--", lastEnd == npos ? 0 : lastEnd + 1);
        if (open < edited.from) from = std::min(from, TokenStartBefore(text, shown, open + 1));
    }

    // Tag by tag from there until a tag after the edit begins where one began
    // in the colouring shown: from then on the two agree. The three bytes
    // before such a tag are looked at as shown, so they must not be new.
    const std::size_t meetFrom = edited.to + 3;
    Restyle out;
    out.from = from;
    TagColourScan scan(options, from);
    std::size_t until = meetFrom;
    for (;;) {
        if (scan.advance(text, 0, until, out.spans)) {
            out.to = n;
            break;
        }
        const std::size_t at = scan.resumeAt();
        if (at >= meetFrom && ShownTokenStart(text, shown, at)) {
            out.to = at;
            break;
        }
        until = at + 1;
    }
    return out;
}

void ColourAfterEdit(AppContext& ctx, DocumentView& view, const ByteRange* edited) {
    Document& document = view.document();
    const Settings& s = ctx.settings;
    if (s.LiveColorTags != 1 || s.ColorTags != 1) {
        // Typing moves the colours without fixing them: they no longer stand.
        document.tagColours.reset();
        return;
    }
    EditorControl& editor = view.editor();
    const TagColouringOptions options = TagColouringOptionsOf(s);
    const std::optional<TagColoursMark>& mark = document.tagColours;
    const bool standing = mark && mark->styleGeneration == editor.styleGeneration() &&
                          mark->quotedValues == options.quotedValues && mark->tableTags == options.tableTags;
    if (standing && edited) {
        const Restyle restyle = RestyleAfterEdit(
            editor.textView(), [&editor](std::size_t pos) { return editor.styleAt(pos); }, *edited, options);
        editor.restyleRange(restyle.from, restyle.to, restyle.spans);
        return;
    }
    // The colours shown are not the full colouring of the text: the whole
    // text is coloured, as ColorTags does it but without its message.
    DefineTagColourStyles(editor);
    editor.applyStyleSource(std::make_unique<TagColourScan>(options));
    document.tagColours = TagColoursMark{editor.styleGeneration(), options.quotedValues, options.tableTags};
}

}  // namespace quillane
