/*
 * After a global replace, finds the open windows whose files it rewrote, asks each whether to
 * reload, and reloads by reading the file again. OfferReloadOfChangedFiles gets the windows from
 * WindowsShowingChangedFiles and first records each file's new stamp, so that the disk check does
 * not report the program's own write. It then puts ReloadQuestion to each window and calls
 * ReloadDocumentFile on Yes. KeptCaret moves the old caret into the new text by line and column.
 */
#include "editor/changed_file_reload.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "context/app_context.h"
#include "editor/disk_changes.h"
#include "editor/document_file.h"
#include "editor/document_lifecycle.h"
#include "editor/file_bytes.h"
#include "editor/global_replace.h"
#include "editor/tag_colouring.h"
#include "platform/file_identity.h"
#include "platform/file_stamp.h"

namespace quillane {

namespace {

std::string ChangedLine(const std::string& path) { return "[" + path + "] has been changed on the disk by Global Replace."; }

}  // namespace

std::vector<DocumentView*> WindowsShowingChangedFiles(const std::vector<DocumentView*>& windows,
                                                      const GlobalReplaceResult& result) {
    // Identities of the files whose outcome was Changed; a path whose identity cannot be taken is
    // skipped.
    std::set<FileIdentity> changed;
    for (const ReplacedFile& file : result.files) {
        if (file.outcome != ReplaceOutcome::Changed) continue;
        if (std::optional<FileIdentity> id = IdentityOf(file.path)) changed.insert(*id);
    }
    std::vector<DocumentView*> showing;
    // With no changed files, the identities of the windows' files are never taken.
    if (changed.empty()) return showing;
    for (DocumentView* view : windows) {
        const std::optional<std::string>& path = view->document().path;
        if (!path) continue;
        std::optional<FileIdentity> id = IdentityOf(*path);
        if (id && changed.count(*id)) showing.push_back(view);
    }
    return showing;
}

MessageRequest ReloadQuestion(const DocumentView& view) {
    // A window without a path is named by its caption.
    const std::string path = view.document().path.value_or(view.caption());
    MessageRequest question;
    question.buttons = MessageButtons::YesNo;
    if (view.document().modified) {
        question.text = ChangedLine(path) +
                        "\nDo you want to reload it?  The changes you have made in its window would be lost.";
        question.icon = MessageIcon::Exclamation;
        question.defaultButton = 1;  // No
    } else {
        question.text = ChangedLine(path) + "\nDo you want to reload it?";
        question.icon = MessageIcon::Question;
    }
    return question;
}

std::size_t KeptCaret(std::string_view before, std::size_t caret, std::string_view after) {
    caret = std::min(caret, before.size());
    std::size_t lineStart = 0;
    if (caret > 0) {
        std::size_t newline = before.rfind('\n', caret - 1);
        if (newline != std::string_view::npos) lineStart = newline + 1;
    }
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.begin() + lineStart, '\n'));
    const std::size_t column = caret - lineStart;

    std::size_t start = 0;
    for (std::size_t n = 0; n < line; ++n) {
        std::size_t newline = after.find('\n', start);
        if (newline == std::string_view::npos) return after.size();
        start = newline + 1;
    }
    std::size_t end = std::min(after.find('\n', start), after.size());
    // Only when a '\n' follows (end below the size) is a '\r' before it stepped over, so the caret
    // never lands between '\r' and '\n'.
    if (end > start && after[end - 1] == '\r' && end < after.size()) --end;
    std::size_t pos = std::min(start + column, end);
    // Never inside a character of several bytes.
    while (pos > start && pos < after.size() && (static_cast<unsigned char>(after[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

bool ReloadDocumentFile(AppContext& ctx, DocumentView& view) {
    const std::optional<std::string> path = view.document().path;
    if (!path) return false;
    // The stamp is taken before the read, so a write made during the read shows up later as a
    // change.
    const std::optional<FileStamp> stamp = StampOf(*path);
    FileReadResult file = ReadFileBytes(*path);
    if (!file.ok()) {
        std::string message = "Can't open file: " + *path;
        if (file.status == FileStatus::Failed) message += "\n\n" + file.error;
        ctx.messages().say(message);
        return false;
    }
    EditorControl& editor = view.editor();
    // The old text and caret are kept so that the caret can be placed in the new text afterwards.
    const std::string before = editor.text();
    const std::size_t caret = editor.selStart();
    ctx.shell().setBusy(true);
    view.document().encoding = LoadDocumentFile(editor, std::move(file.bytes), false);
    editor.setSelStart(KeptCaret(before, caret, editor.textView()));
    // With tag colouring on, the reloaded text is coloured again while the editor is hidden.
    if (ctx.settings.ColorTags == 1) {
        editor.setVisible(false);
        ColorTags(ctx, view);
        editor.setVisible(true);
    }
    // The program's undo copy was of the text now gone.
    view.document().undo.reset();
    view.document().modified = false;
    RecordFileOnDisk(view, stamp);
    // Only the active window's length panel is refreshed.
    if (ctx.activeDocument() == &view) OnDocumentActivated(ctx, view);
    ctx.shell().setBusy(false);
    return true;
}

void OfferReloadOfChangedFiles(AppContext& ctx, const GlobalReplaceResult& result) {
    const std::vector<DocumentView*> showing = WindowsShowingChangedFiles(ctx.shell().documentWindows(), result);
    // These writes were the program's own and are asked about here, not
    // reported again as another program's change.
    for (DocumentView* view : showing) RecordFileOnDisk(*view);
    for (DocumentView* view : showing) {
        // Through the &&, a reload that fails to read the file falls through to marking the window
        // modified, just as No does.
        if (ctx.messages().show(ReloadQuestion(*view)) == MessageAnswer::Yes && ReloadDocumentFile(ctx, *view)) continue;
        view->document().modified = true;
    }
}

}  // namespace quillane
