/*
 * Creates the starting page of the frames maker and inserts frameset text from the template and
 * layout makers into the active document. Both inserting functions replace the selection through
 * InsertText and return false when no document is open. Only FrameMakerOk saves an undo snapshot
 * first.
 */
#include "makers/frames_page.h"

#include "builders/browse_for_file.h"
#include "context/app_context.h"
#include "editor/document_lifecycle.h"
#include "editor/insertion.h"
#include "editor/tag_colouring.h"
#include "text/date_format.h"

namespace quillane {

namespace {
constexpr std::string_view kCommentEnd = " -->";
constexpr std::string_view kNewLine = "\r\n";
}  // namespace

// The title is inserted as given, with no escaping; the tail after the comment is fixed text,
// which lets kFramesPageCaretFromEnd work for any title.
std::string FramesPageText(const DateTime& now, std::string_view title) {
    const std::string nl(kNewLine);
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">" + nl + "<HTML>" + nl + "<HEAD>" + nl + "<TITLE>" +
           std::string(title) + "</TITLE>" + nl + "</HEAD>" + nl + nl + "<!-- Created on " + FormatLongDate(now) +
           " at " + FormatTimeTwoDigitHour(now) + std::string(kCommentEnd) + nl + nl + nl + nl + nl + "</HTML>";
}

DocumentView& NewFramesPage(AppContext& ctx) {
    DocumentView& view = NewDocument(ctx);
    EditorControl& editor = view.editor();
    editor.setFocus();
    editor.loadText(FramesPageText(ctx.platform.clock.now(), ctx.builders.pageTitle));
    ColorNewPage(view);
    // Cleared after loading and colouring, so the freshly generated page does not count as unsaved
    // changes.
    view.document().modified = false;
    // After " -->" come five CR LFs and "</HTML>", which is 17 characters; 15 back from the end
    // lands just after the first CR LF.
    editor.setSelStart(editor.length() - kFramesPageCaretFromEnd);
    return view;
}

std::optional<std::string> BrowseFrameFile(AppContext& ctx) {
    return BrowseFromImageFolder(ctx, kFrameFileFilter, 2, true);
}

bool InsertFrameTemplate(AppContext& ctx, int index, const TemplateUrls& urls) {
    DocumentView* view = ctx.activeDocument();
    if (!view) return false;
    InsertText(*view, BuildFrameTemplate(index, urls), true);
    // The caret position right after insertion, read before ColorTags can change the selection.
    const std::size_t caret = view->editor().selStart();
    ColorTags(ctx, *view);
    // With colouring switched off the run leaves the whole page selected,
    // where the next key would replace it: keep the caret after the frameset.
    if (view->editor().selLength() != 0) view->editor().setSelStart(caret);
    return true;
}

bool FrameMakerOk(AppContext& ctx, const FrameLayoutFields& fields, const AskFrameDefinitions& askDefinitions) {
    DocumentView* view = ctx.activeDocument();
    if (!view) return false;
    // Taken before the layout is checked, so a refused or cancelled layout still leaves a
    // snapshot.
    SaveUndoSnapshot(ctx, *view);
    const FrameGrid grid = LayoutGrid(fields);
    if (!grid.divided()) {
        ctx.messages().say(kNoFramesCreatedMessage);
        return false;
    }
    std::optional<std::vector<std::string>> definitions = askDefinitions(grid);
    // Cancelling the definitions dialog inserts nothing and returns false.
    if (!definitions) return false;
    InsertText(*view, BuildFrameset(fields, *definitions), true);
    return true;
}

}  // namespace quillane
