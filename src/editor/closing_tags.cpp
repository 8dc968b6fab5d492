/*
 * Inserts the end tag of a start tag the user has just finished typing. ClosingTagBefore looks
 * back from the caret to the nearest '<'. It rejects a tag with an open quote, a self-closed tag,
 * or one whose name does not start with a letter, then reads the element name and checks it
 * through HasEndTag. CloseTagAfterTyping puts the result in as its own undo step.
 */
#include "editor/closing_tags.h"

#include <algorithm>

#include "context/app_context.h"
#include "editor/document_view.h"

namespace quillane {

namespace {

// Elements that never take an end tag.
constexpr std::string_view kVoidElements[] = {
    "AREA", "BASE", "BASEFONT", "BGSOUND", "BR",   "COL",    "EMBED",  "FRAME", "HR",    "IMG",  "INPUT",
    "ISINDEX", "KEYGEN", "LINK", "META",   "PARAM", "SOURCE", "SPACER", "TRACK", "WBR", "!DOCTYPE",
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':' ||
           c == '_' || c == '.';
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool HasEndTag(std::string_view element) {
    if (element.empty()) return false;
    // Only the given name is upper-cased, since the list is all upper case: "br" and "Br" both
    // match "BR".
    return std::none_of(std::begin(kVoidElements), std::end(kVoidElements), [&](std::string_view v) {
        return v.size() == element.size() &&
               std::equal(v.begin(), v.end(), element.begin(), [](char a, char b) { return a == Upper(b); });
    });
}

std::string ClosingTagBefore(std::string_view text, std::size_t caret) {
    if (caret == 0 || caret > text.size() || text[caret - 1] != '>') return {};
    const std::size_t gt = caret - 1;
    const std::size_t lt = text.rfind('<', gt);
    if (lt == std::string_view::npos) return {};
    const std::string_view tag = text.substr(lt, gt - lt);
    // An odd number of quotes: the '>' is inside a value, not the tag's end.
    if (std::count(tag.begin(), tag.end(), '"') % 2 != 0) return {};
    // A second character that is not a letter rules out "</p>", "<!--" and "<!DOCTYPE"; a '/' just
    // before the '>' marks a self-closed tag.
    if (tag.size() < 2 || !IsLetter(tag[1]) || tag.back() == '/') return {};
    std::size_t end = 1;
    while (end < tag.size() && IsNameChar(tag[end])) ++end;
    const std::string_view name = tag.substr(1, end - 1);
    if (!HasEndTag(name)) return {};
    return "</" + std::string(name) + ">";
}

void CloseTagAfterTyping(AppContext& ctx, DocumentView& view) {
    if (ctx.settings.AutoCloseTags != 1) return;
    EditorControl& editor = view.editor();
    if (editor.selLength() != 0) return;
    const std::size_t caret = editor.selStart();
    const std::string closing = ClosingTagBefore(editor.textView(), caret);
    if (closing.empty()) return;
    editor.beginUndoAction();
    editor.setSelText(closing);
    editor.endUndoAction();
    // The caret goes back to where the user typed, before the inserted end tag.
    editor.setSelStart(caret);
}

}  // namespace quillane
