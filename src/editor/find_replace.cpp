/*
 * Runs Find, Find Next, Replace and Replace All on the active document's editor, keeping all
 * search state in ctx.editor.search. The dialog handlers store the text and options, then call
 * FindText. FindText searches from searchStart and selects the hit; on a miss it reports the end
 * and closes the dialogs. A dialog that has just opened sets newSearch, so the first search may
 * match at the caret. lastFoundPosition lets later searches step past the match the caret already
 * stands on. Replace All plans every replacement at once and applies them as a single undoable
 * edit.
 */
#include "editor/find_replace.h"

#include <array>
#include <optional>

#include "context/app_context.h"
#include "context/command_table.h"
#include "text/text_search.h"

namespace quillane {

namespace {

// Texts whose absence FindText passes over without any message, looked up by IsSilentSearchTarget.
constexpr std::array<std::string_view, 4> kSilentTargets{"<BODY", "<TITLE>", "<HEAD>", "</HEAD>"};

// Returns nullptr when no document is active; every caller then does nothing.
EditorControl* activeEditor(AppContext& ctx) {
    DocumentView* doc = ctx.activeDocument();
    return doc ? &doc->editor() : nullptr;
}

void focusEditor(AppContext& ctx) {
    if (EditorControl* ed = activeEditor(ctx)) ed->setFocus();
}

// Where the search begins: one past the caret when the caret still stands
// on the last match, unless a dialog has just been opened.
std::size_t searchStart(const FindState& s, const EditorControl& ed) {
    // Example: the caret is at 10, the last match was at 10 and no dialog has just opened, so the
    // search starts at 11 and the same match is not found again. Just after a dialog opens, it
    // starts at 10.
    const std::size_t caret = ed.selStart();
    return caret + ((caret == s.lastFoundPosition && !s.newSearch) ? 1 : 0);
}

// Upward the first position tested is two before the start.
std::optional<std::size_t> firstUpwardPosition(std::size_t start) {
    // With the caret at 10 on a match, the start is 11 and the first position tested is 9, which
    // skips the current match. A start of 0 or 1 gives no position, so the upward search finds
    // nothing.
    return start >= 2 ? std::optional<std::size_t>(start - 2) : std::nullopt;
}

void reportEnd(AppContext& ctx) {
    FindState& s = ctx.editor.search;
    // A replaceCount of 0 gives the plain finished-searching text; after a Replace All that
    // changed something, it gives that run's count message.
    ctx.messages().say(s.replaceCount == 0 ? std::string(kFinishedSearching) : s.completionMessage);
    if (s.dialogs) s.dialogs->closeAll();
}

// A dialog's selection or, without one, the last text searched for.
std::string dialogText(AppContext& ctx) {
    EditorControl* ed = activeEditor(ctx);
    // A selection is used only when it is non-empty.
    return ed && ed->selLength() > 0 ? ed->selText() : ctx.editor.search.lastFindText;
}

}  // namespace

bool IsSilentSearchTarget(std::string_view text) {
    for (std::string_view t : kSilentTargets)
        if (t == text) return true;
    return false;
}

std::string ReplaceAllCompletionMessage(std::size_t count) {
    return "Quillane has completed searching the document.  A total of  " + std::to_string(count) +
           " replacements were made";
}

// Without an editor it returns false and leaves notFound false. On a hit the match is selected. On
// a miss the selection stays as it was.
bool FindText(AppContext& ctx) {
    FindState& s = ctx.editor.search;
    s.notFound = false;
    EditorControl* ed = activeEditor(ctx);
    if (!ed) return false;

    const std::size_t start = searchStart(s, *ed);
    std::optional<std::size_t> hit;
    if (s.searchDown) {
        hit = FindForward(ed->textView(), s.findWhat, start, s.matchCase);
    } else if (auto first = firstUpwardPosition(start)) {
        hit = FindBackward(ed->textView(), s.findWhat, *first, s.matchCase);
    }

    if (hit) {
        ed->setSelStart(*hit);
        ed->setSelLength(s.findWhat.size());
    } else if (!IsSilentSearchTarget(s.findWhat)) {
        s.notFound = true;
        reportEnd(ctx);
    }
    // This is recorded on a miss as well, so the next search from the same caret again steps one
    // past it.
    s.lastFoundPosition = ed->selStart();
    s.newSearch = false;
    return hit.has_value();
}

// Overwrites findWhat and searchDown, so a later Find Next looks for this target in this
// direction.
bool FindSilently(AppContext& ctx, const std::string& target, bool down) {
    ctx.editor.search.findWhat = target;
    ctx.editor.search.searchDown = down;
    return FindText(ctx);
}

bool FindSilentlyAround(AppContext& ctx, const std::string& target) {
    // Searches downward first; the upward search runs only when the downward one misses.
    return FindSilently(ctx, target, true) || FindSilently(ctx, target, false);
}

void OpenFindDialog(AppContext& ctx) {
    std::string text = dialogText(ctx);
    ctx.editor.search.newSearch = true;
    if (ctx.editor.search.dialogs) ctx.editor.search.dialogs->showFind(text);
}

void FindNextCommand(AppContext& ctx) {
    // With no text to find yet, Find Next opens the dialog instead.
    if (!ctx.editor.search.findWhat.empty())
        FindText(ctx);
    else
        OpenFindDialog(ctx);
}

void OpenReplaceDialog(AppContext& ctx) {
    EditorControl* ed = activeEditor(ctx);
    // Taken before the dialog opens; it tells showReplace whether a selection exists.
    const bool selection = ed && ed->selLength() > 0;
    std::string text = dialogText(ctx);
    ctx.editor.search.newSearch = true;
    if (ctx.editor.search.dialogs) ctx.editor.search.dialogs->showReplace(text, selection);
}

void RegisterFindCommands(CommandTable& table) {
    table.add("mnuSFindNext", [](AppContext& ctx, DocumentView*) { FindNextCommand(ctx); });
}

void OnSearchDialogLoaded(AppContext& ctx) { ctx.editor.search.searchDown = true; }

// Option 1 means down; any other index means up.
void SetSearchDirection(AppContext& ctx, int optionIndex) { ctx.editor.search.searchDown = optionIndex == 1; }

void SetMatchCase(AppContext& ctx, bool checked) { ctx.editor.search.matchCase = checked; }

void OnSearchDialogMouseMove(AppContext& ctx) {
    ctx.shell().setStatusText(StatusPanel::Help, "");
    ctx.shell().hideToolTip();
}

void OnEditorFocusedForSearch(AppContext& ctx) {
    if (ctx.editor.search.dialogs) ctx.editor.search.dialogs->bringToFront();
}

void FindDialogFind(AppContext& ctx, const std::string& text) {
    // lastFindText is set as well, so the next dialog opened without a selection is filled with
    // this text.
    ctx.editor.search.findWhat = ctx.editor.search.lastFindText = text;
    focusEditor(ctx);
    FindText(ctx);
}

// Keeps the dialog's text and match-case setting for Find Next, but runs no search.
void FindDialogCancel(AppContext& ctx, const std::string& text, bool matchCase) {
    ctx.editor.search.findWhat = text;
    ctx.editor.search.matchCase = matchCase;
    focusEditor(ctx);
}

void ReplaceDialogFindNext(AppContext& ctx, const std::string& text) {
    ctx.editor.search.findWhat = ctx.editor.search.lastFindText = text;
    focusEditor(ctx);
    FindText(ctx);
    // Focus is given again because FindText may have shown a message and closed the dialogs.
    focusEditor(ctx);
}

void ReplaceDialogReplace(AppContext& ctx, const std::string& text, const std::string& replacement) {
    EditorControl* ed = activeEditor(ctx);
    // Any non-empty selection is replaced as it is; with no selection, the next match is searched
    // for instead.
    if (ed && ed->selLength() > 0)
        ed->setSelText(replacement);
    else
        ReplaceDialogFindNext(ctx, text);
}

void ReplaceDialogReplaceAll(AppContext& ctx, const std::string& text, const std::string& replacement) {
    FindState& s = ctx.editor.search;
    // Reset so that reportEnd picks its message from this run alone.
    s.replaceCount = 0;
    s.findWhat = s.lastFindText = text;
    if (s.dialogs) s.dialogs->hideReplace();

    if (EditorControl* ed = activeEditor(ctx)) {
        ed->setFocus();
        // The whole run of find-and-replace steps, worked out on the text as
        // it stands and applied as one edit: one undo step, one change.
        const std::size_t start = searchStart(s, *ed);
        ReplaceAllEdit edit;
        if (s.searchDown) {
            edit = PlanReplaceAllDown(ed->textView(), text, replacement, start, s.matchCase);
        } else if (auto first = firstUpwardPosition(start)) {
            edit = PlanReplaceAllUp(ed->textView(), text, replacement, *first, s.matchCase);
        }
        if (edit.count > 0) {
            // The selection covers the span from the first match to the end of the last one, and
            // it is replaced by the planned text inside one undo action.
            ed->beginUndoAction();
            ed->setSelStart(edit.start);
            ed->setSelLength(edit.length);
            ed->setSelText(edit.replacement);
            ed->endUndoAction();
            ed->setSelStart(edit.caret);
            s.replaceCount = edit.count;
            s.completionMessage = ReplaceAllCompletionMessage(edit.count);
        }
        // The search after the last replacement finds nothing. It ends the run
        // with the message even for the builders' silent texts.
        s.notFound = true;
        s.lastFoundPosition = ed->selStart();
        s.newSearch = false;
        reportEnd(ctx);
    }
    // Cleared afterwards, so a later FindText miss shows the finished-searching text again. The
    // dialogs are closed even when there was no editor.
    s.replaceCount = 0;
    if (s.dialogs) s.dialogs->closeAll();
    s.notFound = false;
}

// Same as FindDialogCancel, except that it leaves the focus where it is.
void ReplaceDialogCancel(AppContext& ctx, const std::string& text, bool matchCase) {
    ctx.editor.search.findWhat = text;
    ctx.editor.search.matchCase = matchCase;
}

}  // namespace quillane
