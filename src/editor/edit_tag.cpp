/*
 * Finds the markup tag around the caret, selects it and opens a dialog for it by kind.
 * FindTagAtCaret scans back from the caret for "<" and forward for ">", and stretches an "A HREF"
 * tag through its "</A>". EditTagCommand selects that span and, while editTagMode is set, calls
 * the TagEditor registered for the kind. EditTagHandler wraps one shared, read-only TagEditors in
 * the registered handler.
 */
#include "editor/edit_tag.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/tag_attribute.h"
#include "text/no_case.h"

namespace quillane {

namespace {

constexpr std::string_view kLinkKind = "A HREF";
constexpr std::string_view kLinkEnd = "</A>";

// Only the text is upper-cased, so each prefix must already be upper case. For example, "img src"
// matches "IMG".
bool BeginsWithUpperCased(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view EditableTagKind(std::string_view tagText) {
    for (std::string_view kind : kEditableTagKinds) {
        if (BeginsWithUpperCased(tagText, kind)) return kind;
    }
    return {};
}

std::optional<TagAtCaret> FindTagAtCaret(std::string_view text, std::size_t caret) {
    if (caret == 0 || text.empty()) return std::nullopt;
    // Index of the character just before the caret, clamped to the last character. For "<b>x" with
    // caret 3, before is 2, open is 0 and close is 2, giving length 3 and tagText "b>".
    std::size_t before = std::min(caret, text.size()) - 1;
    std::size_t open = text.rfind('<', before);
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;

    TagAtCaret tag;
    tag.start = open;
    tag.length = close - open + 1;
    // Drops the "<" but keeps the ">".
    tag.tagText = std::string(text.substr(open + 1, close - open));
    tag.kind = EditableTagKind(tag.tagText);
    if (tag.kind == kLinkKind) {
        // Searches only from the start tag's ">" on, so an earlier "</A>" is never taken.
        std::size_t end = FindNoCase(text, kLinkEnd, close);
        if (end != std::string_view::npos) {
            tag.linkText = std::string(text.substr(close + 1, end - close - 1));
            // For "<A HREF=x>hi</A>", open is 0, close is 9 and end is 12. That gives length 16,
            // linkText "hi", and tagText as all text after "<".
            tag.length = end + kLinkEnd.size() - open;
            tag.tagText = std::string(text.substr(open + 1, tag.length - 1));
        }
    }
    return tag;
}

void EditTagCommand(AppContext& ctx, DocumentView& view, const TagEditors& editors) {
    // Set before the dialog runs and cleared on every way out.
    ctx.editor.editTagMode = true;
    EditorControl& editor = view.editor();
    std::optional<TagAtCaret> tag = FindTagAtCaret(editor.textView(), editor.selStart());
    if (!tag) {
        ctx.editor.editTagMode = false;
        return;
    }
    editor.setSelStart(tag->start);
    editor.setSelLength(tag->length);
    // An empty kind means the tag stays selected with no dialog.
    const TagEditor* open = tag->kind.empty() ? nullptr : editors.find(tag->kind);
    if (open) (*open)(ctx, view, EditedTag{tag->kind, std::move(tag->tagText), std::move(tag->linkText)});
    // One-shot: whatever the dialog did, a later insertion must not replace a
    // selection by accident.
    ctx.editor.editTagMode = false;
}

CommandHandler EditTagHandler(TagEditors editors) {
    // Every copy of the returned handler refers to this one set of dialogs.
    auto shared = std::make_shared<const TagEditors>(std::move(editors));
    return [shared](AppContext& ctx, DocumentView* target) {
        // With no target and no active document, nothing happens.
        if (DocumentView* view = target ? target : ctx.activeDocument()) EditTagCommand(ctx, *view, *shared);
    };
}

void RegisterEditTagCommand(CommandTable& table, TagEditors editors) {
    table.add("mnuEditTag", EditTagHandler(std::move(editors)));
}

}  // namespace quillane
