/*
 * Reads and rewrites the page's TITLE text and BODY tag for the page-properties dialog, and can
 * insert META lines after HEAD. ReadPageProperties runs first: it finds the title and the BODY tag
 * near the caret, parses the tag into fields, leaves the tag selected and sets edit-tag mode.
 * ApplyPageProperties finds the same places again, replaces them between beginUndoAction and
 * endUndoAction, and clears that mode. CancelPageProperties writes nothing. Every search goes
 * through Locate, which starts at the current caret and records the target, the direction and the
 * found position in the shared search settings.
 */
#include "builders/page_document.h"

#include <algorithm>
#include <optional>
#include <string>

#include "context/app_context.h"
#include "editor/insertion.h"
#include "text/text_search.h"

namespace quillane {

namespace {

constexpr const char* kTitleOpen = "<TITLE>";
constexpr const char* kTitleClose = "</TITLE>";
// The opener has no '>', so it also matches a BODY tag that carries attributes; like the others it
// is searched with the user's match-case setting.
constexpr const char* kBodyOpen = "<BODY";
constexpr const char* kHeadOpen = "<HEAD>";

// The nearest match at or after the caret, else the nearest before it; the
// match is selected. A match at the caret itself counts, so that a tag the
// dialog selected on opening is found again by its OK.
std::optional<std::size_t> Locate(AppContext& ctx, EditorControl& editor, const std::string& target) {
    const std::string_view text = editor.textView();
    const std::size_t caret = editor.selStart();
    const bool matchCase = ctx.editor.search.matchCase;
    bool down = true;
    std::optional<std::size_t> hit = FindForward(text, target, caret, matchCase);
    // The backward search starts one before the caret because a match at the caret was already
    // tested going forward; the caret > 0 test keeps caret - 1 from wrapping below zero.
    if (!hit && caret > 0) {
        down = false;
        hit = FindBackward(text, target, caret - 1, matchCase);
    }
    ctx.editor.search.findWhat = target;
    ctx.editor.search.searchDown = down;
    ctx.editor.search.newSearch = false;
    if (hit) {
        editor.setSelStart(*hit);
        editor.setSelLength(target.size());
    }
    // The search settings are updated even on a miss, and then lastFoundPosition gets the
    // unchanged caret, since only a hit moves the selection.
    ctx.editor.search.lastFoundPosition = editor.selStart();
    return hit;
}

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

void Select(EditorControl& editor, Span span) {
    editor.setSelStart(span.start);
    editor.setSelLength(span.length);
}

// The title text's place: after "<TITLE>", up to "</TITLE>".
// An unclosed title selects nothing.
std::optional<Span> LocateTitle(AppContext& ctx, EditorControl& editor) {
    // Kept so that a title with no closing tag leaves the selection as it was, even though Locate
    // has already selected "<TITLE>".
    const Span before{editor.selStart(), editor.selLength()};
    std::optional<std::size_t> open = Locate(ctx, editor, kTitleOpen);
    if (!open) return std::nullopt;
    // With "<TITLE>Home</TITLE>" at 10, start is 17, the close is found at 21 and the span is {17,
    // 4}, which is "Home".
    const std::size_t start = *open + std::char_traits<char>::length(kTitleOpen);
    std::optional<std::size_t> close = FindForward(editor.textView(), kTitleClose, start, ctx.editor.search.matchCase);
    if (!close) {
        Select(editor, before);
        return std::nullopt;
    }
    return Span{start, *close - start};
}

// The BODY tag from its "<" up to, not including, its ">" (or to the end of
// the text when it has none).
std::optional<Span> LocateBody(AppContext& ctx, EditorControl& editor) {
    std::optional<std::size_t> open = Locate(ctx, editor, kBodyOpen);
    if (!open) return std::nullopt;
    const std::string_view text = editor.textView();
    // With "<BODY BGCOLOR=red>" at 40, the first '>' after the '<' is at 57 and the span is {40,
    // 17}.
    std::size_t close = text.find('>', *open);
    if (close == std::string_view::npos) close = text.size();
    return Span{*open, close - *open};
}

}  // namespace

PagePropertiesFields ReadPageProperties(AppContext& ctx, DocumentView& view) {
    EditorControl& editor = view.editor();
    PagePropertiesFields fields;
    if (std::optional<Span> title = LocateTitle(ctx, editor)) {
        Select(editor, *title);
        fields.title = editor.selText();
    }
    // This search starts where the title selection left the caret, because Locate reads selStart
    // on each call.
    if (std::optional<Span> body = LocateBody(ctx, editor)) {
        // The tag text runs from after "<" through ">".
        const std::string_view text = editor.textView();
        // One is added to take in the '>' the span stops short of, clamped for a tag running to
        // the end; the '<' is dropped, so {40, 17} passes the 17 characters from 41, "BODY
        // BGCOLOR=red>".
        const std::size_t tagEnd = std::min(body->start + body->length + 1, text.size());
        fields.body = ParseBodyTag(text.substr(body->start + 1, tagEnd - body->start - 1));
        Select(editor, *body);
        // Set only when a BODY tag was found; ApplyPageProperties clears it.
        ctx.editor.editTagMode = true;
    }
    return fields;
}

void ApplyPageProperties(AppContext& ctx, DocumentView& view, const PagePropertiesFields& fields, bool metaConfirmed) {
    EditorControl& editor = view.editor();
    // The default title is stored when the field is empty, but the page's title is only rewritten
    // when the user entered one.
    ctx.builders.pageTitle = PageTitleText(fields);
    ctx.builders.bodyAttributes = BodyAttributesText(fields.body);
    SaveUndoSnapshot(ctx, view);

    editor.beginUndoAction();
    if (!fields.title.empty()) {
        if (std::optional<Span> title = LocateTitle(ctx, editor)) {
            Select(editor, *title);
            editor.setSelText(ctx.builders.pageTitle);
        }
    }
    if (std::optional<Span> body = LocateBody(ctx, editor)) {
        Select(editor, *body);
        // The span ends before the tag's '>', so that '>' stays in the text and closes the rebuilt
        // attributes.
        editor.setSelText("<BODY" + ctx.builders.bodyAttributes);
    }
    if (metaConfirmed && !ctx.builders.metaLines.empty()) {
        // The META lines go right after "<HEAD>", preceded by a CRLF; nothing is inserted when no
        // HEAD tag is found.
        if (std::optional<std::size_t> head = Locate(ctx, editor, kHeadOpen)) {
            editor.setSelStart(*head + std::char_traits<char>::length(kHeadOpen));
            editor.setSelText("\r\n" + ctx.builders.metaLines.joined());
        }
    }
    editor.endUndoAction();
    ctx.editor.editTagMode = false;
}

void CancelPageProperties(DocumentView& view) {
    EditorControl& editor = view.editor();
    // Leaves the page and ctx untouched, so edit-tag mode stays as ReadPageProperties set it; only
    // the selection start is set to its current value.
    editor.setSelStart(editor.selStart());
}

}  // namespace quillane
