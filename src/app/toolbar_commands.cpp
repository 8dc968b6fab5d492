/*
 * Carries out the commands only the toolbar has. The New button builds a fresh page in a new
 * document while new-page mode is on, and the five user-defined buttons insert their stored texts
 * into the active document. Two mouse-move handlers take the tooltip away and set the help panel.
 * RegisterToolbarCommands binds New and the user buttons to their names in the command table, so a
 * click reaches them only through the table, and the page-properties callback is moved into New's
 * closure and called from there.
 */
#include "app/toolbar_commands.h"

#include <string>
#include <utility>

#include "app/new_page_text.h"
#include "app/toolbar_buttons.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/insertion.h"
#include "editor/tag_colouring.h"

namespace quillane {

namespace {

// NewPageMode is 1 only while the toolbar's new page is being made, also
// when a step fails on the way.
class NewPageModeScope {
public:
    explicit NewPageModeScope(AppContext& ctx) : ctx_(ctx) { ctx_.newPageMode = true; }
    ~NewPageModeScope() { ctx_.newPageMode = false; }
    NewPageModeScope(const NewPageModeScope&) = delete;
    NewPageModeScope& operator=(const NewPageModeScope&) = delete;

private:
    AppContext& ctx_;
};

}  // namespace

void ToolbarNewPage(AppContext& ctx, const ShowNewPageProperties& showPageProperties) {
    // Declared first so it is destroyed last, after every later step has returned or thrown.
    NewPageModeScope mode(ctx);
    // Body attributes left over from an earlier builder run are dropped before the new page
    // exists.
    ctx.builders.bodyAttributes.clear();
    DocumentView& view = NewDocument(ctx);
    EditorControl& editor = view.editor();
    editor.setFocus();
    // The page with its closing lines is where the document starts: nothing
    // to undo.
    editor.loadText(ToolbarNewPageText(ctx.platform.clock.now(), ctx.builders.metaLines.joined(), ctx.builders.pageTitle) +
                    kToolbarNewPageTail);
    // The caret is at the end while the properties dialog and the tag colouring run.
    editor.setSelStart(editor.length());
    if (showPageProperties) showPageProperties(ctx, view);
    if (ctx.settings.ColorTags == 1) ColorNewPage(view);
    // Marked unmodified only after the dialog and the colouring, so neither makes the fresh page
    // count as changed.
    view.document().modified = false;
    const std::size_t length = editor.length();
    // Steps back kNewPageCaretFromEnd characters from the end; a text shorter than that puts the
    // caret at 0 rather than wrapping the unsigned subtraction.
    editor.setSelStart(length >= kNewPageCaretFromEnd ? length - kNewPageCaretFromEnd : 0);
}

void InsertUserButtonText(AppContext& ctx, int index) {
    // Indexes outside 0 ... kUserButtonCount - 1 do nothing; index 2, for example, reads
    // ButtonInsText[2 + 4] = ButtonInsText[6].
    if (index < 0 || index >= kUserButtonCount) return;
    DocumentView* view = ctx.activeDocument();
    // With no active document the click does nothing.
    if (!view) return;
    InsertText(*view, ctx.settings.ButtonInsText[static_cast<std::size_t>(index + kFirstUserTextNumber)], true);
}

void OnToolbarBackgroundMouseMove(AppContext& ctx) {
    ctx.shell().hideToolTip();
    ctx.shell().setStatusText(StatusPanel::Help, "Press F1 for Help");
}

void OnStatusBarMouseMove(AppContext& ctx) {
    ctx.shell().hideToolTip();
    ctx.shell().setStatusText(StatusPanel::Help, "");
}

void RegisterToolbarCommands(CommandTable& table, ShowNewPageProperties showPageProperties) {
    // The callback is moved into the closure; the DocumentView the table passes is ignored.
    table.add("SSCommand13", [show = std::move(showPageProperties)](AppContext& ctx, DocumentView*) {
        ToolbarNewPage(ctx, show);
    });
    for (int i = 0; i < kUserButtonCount; ++i) {
        // Registers Command1(0) through Command1(4), each lambda holding its own copy of i.
        table.add("Command1(" + std::to_string(i) + ")",
                  [i](AppContext& ctx, DocumentView*) { InsertUserButtonText(ctx, i); });
    }
}

}  // namespace quillane
