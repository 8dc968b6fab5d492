/*
 * Carries out the page wizard's actions on the active document. PressWizardInsert tests the
 * button's prerequisites against the PageWizard's inserted bits, then either replaces the whole
 * text or moves the caret by the button's fixed offsets around the snippet, and marks the element
 * done only after a real insert. Without an active document it returns the refusal focus with no
 * message and no mark.
 */
#include "site/page_wizard.h"

#include "context/app_context.h"
#include "builders/browse_for_file.h"
#include "editor/document_lifecycle.h"

namespace quillane {

namespace {

// The move is clamped to the text: forward never passes the length and backward never goes below
// 0, so the fixed offsets stay in range wherever the caret is.
void MoveCaret(EditorControl& editor, int by) {
    const std::size_t at = editor.selStart();
    const std::size_t length = editor.length();
    if (by >= 0) {
        editor.setSelStart(std::min(length, at + static_cast<std::size_t>(by)));
    } else {
        const auto back = static_cast<std::size_t>(-by);
        editor.setSelStart(at > back ? at - back : 0);
    }
}

}  // namespace

std::optional<std::string> PressWizardInsert(AppContext& ctx, PageWizard& wizard, WizardElement element,
                                             const WizardFields& fields) {
    const WizardInsertButton& button = WizardButton(element);
    if (!wizard.ready(element)) {
        ctx.messages().say(std::string(button.refusal));
        return std::string(button.focusOnRefusal);
    }
    DocumentView* view = ctx.activeDocument();
    if (!view) return std::string(button.focusOnRefusal);
    EditorControl& editor = view->editor();
    const std::string snippet = button.snippet(fields);
    if (button.replacesWholeText) {
        editor.setText(snippet);
        editor.setSelStart(0);
    } else {
        // The offsets come from the button table: for BODY, 4 forward before the insert and 13
        // back after it.
        MoveCaret(editor, button.caretBefore);
        editor.setSelText(snippet);
        MoveCaret(editor, button.caretAfter);
    }
    wizard.markInserted(element);
    return std::nullopt;
}

std::optional<std::string> BrowseWizardImage(AppContext& ctx) {
    // rememberFolder=false leaves the stored image folder unchanged; the index selects the GIF
    // entry of the filter list.
    return BrowseFromImageFolder(ctx, kWizardImageFilter, kWizardImageFilterIndex, /*rememberFolder=*/false);
}

void OpenWebWizard(AppContext& ctx) {
    // The new document is created first, so the wizard's inserts go into it as the active
    // document.
    NewDocument(ctx);
    ctx.shell().showPageWizard();
}

}  // namespace quillane
