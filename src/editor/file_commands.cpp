/*
 * Runs the File menu's open, insert, save and template commands on top of the byte reading and
 * atomic writing in file_bytes. Each open reads the whole file before any window is made, loads it
 * into a new document slot and records its stamp on disk. Saves go through WriteDocumentFile, and
 * the result status picks the message shown. The last folders used for opening and saving live in
 * ctx.editor, so that each dialog starts where the previous one ended. Every path ends by giving
 * the editor back its focus or by opening a new window.
 */
#include "editor/file_commands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "context/app_context.h"
#include "editor/document_file.h"
#include "editor/disk_changes.h"
#include "editor/document_lifecycle.h"
#include "editor/file_bytes.h"
#include "editor/recovery_commands.h"
#include "editor/tag_colouring.h"
#include "editor/text_encoding.h"
#include "platform/file_stamp.h"
#include "text/no_case.h"

namespace quillane {

namespace {

constexpr const char* kProgramTitle = "Quillane";
constexpr const char* kOpenErrorTitle = "Open Error";
constexpr const char* kTemplateExtension = ".qlt";

// The folder of a chosen file, ending in '/'.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string WithTrailingSlash(const std::string& folder) {
    // An empty folder stays empty, so the name that follows is used as it stands.
    if (folder.empty() || folder.ends_with('/')) return folder;
    return folder + "/";
}

// A template opens as a new document, so that saving asks for a name.
bool IsTemplatePath(const std::string& path) { return path.size() >= 3 && UpperAscii(path.substr(path.size() - 3)) == "QLT"; }

// A cancelled Open gives the active window its editor's focus and its user
// level again. Windows opened from a file keep the menus they were made with.
void AfterOpenCancelled(AppContext& ctx) {
    DocumentView* view = ctx.activeDocument();
    // With no active window there is nothing to refocus.
    if (!view) return;
    view->editor().setFocus();
    ctx.applyUserLevel(*view);
}

// Steps shared by both kinds of open: the file is read first, so that a file
// that cannot be read makes no window.
DocumentView* OpenIntoNewWindow(AppContext& ctx, const std::string& path, bool unixLineEnds) {
    // The stamp is read before the bytes, so that it comes from the same file that is loaded.
    const std::optional<FileStamp> stamp = StampOf(path);
    FileReadResult file = ReadFileBytes(path);
    if (!file.ok()) {
        // A file that is there but refused (too large, a pipe or a device)
        // says why; one that is missing or unreadable needs no more.
        std::string message = "Can't open file: " + path;
        // CannotOpen adds no system text; Failed appends it after a blank line.
        if (file.status == FileStatus::Failed) message += "\n\n" + file.error;
        ctx.messages().say(message);
        return nullptr;
    }
    // The document toolbar is switched on only when the first window opens.
    if (!ctx.editor.documentSlots.anyOpen()) ctx.shell().setDocumentToolbarEnabled(true);
    ctx.shell().setBusy(true);

    int n = ctx.editor.documentSlots.allocate();
    std::optional<std::string> documentPath;
    if (!IsTemplatePath(path)) documentPath = path;
    DocumentView& view = CreateDocumentWindow(ctx, n, documentPath);

    EditorControl& editor = view.editor();
    // Loaded as the document's starting point: undo must not take it back to
    // an empty window.
    view.document().encoding = LoadDocumentFile(editor, std::move(file.bytes), unixLineEnds);
    // Colouring runs with the editor hidden, and only for a normal open with the ColorTags setting
    // at 1.
    if (!unixLineEnds && ctx.settings.ColorTags == 1) {
        editor.setVisible(false);
        ColorTags(ctx, view);
        editor.setVisible(true);
    }
    // Set after colouring, so that the loaded text and its tag colours count as unmodified.
    view.document().modified = false;
    // A template has no document path, so no file stamp is recorded for it.
    if (documentPath) RecordFileOnDisk(view, stamp);
    if (unixLineEnds) editor.setEditorFont(ctx.settings.FontName, ctx.settings.FontSize, false);
    OnDocumentActivated(ctx, view);
    ctx.shell().setBusy(false);
    return &view;
}

FileDialogRequest OpenRequest(AppContext& ctx, const char* filter, int filterIndex) {
    FileDialogRequest request;
    request.title = "Open";
    request.filter = filter;
    request.filterIndex = filterIndex;
    request.startFolder = ctx.editor.documentFolder;
    request.initialName = std::string();
    return request;
}

// What Open and Open UNIX file do after the dialog.
void OpenChosenFile(AppContext& ctx, const FileChoice& choice, bool unixLineEnds) {
    // The opened window is kept only as a test: nullptr means an error was already shown.
    DocumentView* view = unixLineEnds ? OpenUnixFile(ctx, choice.path) : OpenDocumentFile(ctx, choice.path);
    // A file that could not be opened does not belong on the recent list.
    if (view) ctx.addToRecentFiles(choice.path);
    // The folder is remembered even when the open fails, so the next dialog starts there.
    ctx.editor.documentFolder = FolderOf(choice.path);
}

}  // namespace

DocumentView* OpenDocumentFile(AppContext& ctx, const std::string& path) { return OpenIntoNewWindow(ctx, path, false); }

DocumentView* OpenUnixFile(AppContext& ctx, const std::string& path) { return OpenIntoNewWindow(ctx, path, true); }

bool SaveDocument(AppContext& ctx, DocumentView& view, const std::string& path) {
    EditorControl& editor = view.editor();
    // When MayOverwriteFile refuses, nothing is written and the document keeps its path and
    // modified flag.
    if (!MayOverwriteFile(ctx, view, path)) {
        editor.setFocus();
        return false;
    }
    ctx.shell().setBusy(true);
    FileWriteResult result = WriteDocumentFile(path, editor.textView(), view.document().encoding);
    ctx.shell().setBusy(false);
    // CannotOpen is taken to mean a read-only target and sends the user to Save As. Any other
    // failure shows the system's text.
    if (result.status == FileStatus::CannotOpen) {
        ctx.messages().say("Read only file.  Use Save As to save the file.");
        editor.setFocus();
        return false;
    }
    if (!result.ok()) {
        ctx.messages().show({.title = kProgramTitle, .text = result.error, .icon = MessageIcon::Exclamation});
    } else {
        view.setPath(path);
        view.document().modified = false;
        // The recovery copy for this slot is dropped only after a successful write, so a failed
        // save leaves it in place.
        ForgetRecoveryCopy(ctx, view.slot());
        RecordFileOnDisk(view);
    }
    editor.setFocus();
    return result.ok();
}

std::string SaveDocumentAs(AppContext& ctx) {
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = kFilterSave;
    request.filterIndex = 3;
    request.startFolder = ctx.editor.saveFolder;
    request.initialName = std::string();
    request.overwritePrompt = true;
    std::optional<FileChoice> choice = ctx.platform.dialogs.saveFile(request);
    // Cancel gives "", which callers treat as "nothing chosen".
    if (!choice) return "";
    // Only a chosen path moves the saved folder.
    ctx.editor.saveFolder = FolderOf(choice->path);
    return choice->path;
}

void FileOpenCommand(AppContext& ctx) {
    std::optional<FileChoice> choice = ctx.platform.dialogs.openFile(OpenRequest(ctx, kFilterOpen, 3));
    if (!choice) {
        AfterOpenCancelled(ctx);
        return;
    }
    OpenChosenFile(ctx, *choice, false);
}

void OpenUnixCommand(AppContext& ctx) {
    std::optional<FileChoice> choice = ctx.platform.dialogs.openFile(OpenRequest(ctx, kFilterOpenUnix, 2));
    if (!choice) {
        AfterOpenCancelled(ctx);
        return;
    }
    OpenChosenFile(ctx, *choice, true);
}

void InsertFileCommand(AppContext& ctx, DocumentView& view) {
    FileDialogRequest request;
    request.title = "Insert File...";
    request.filter = kFilterSave;
    request.filterIndex = 3;
    std::optional<FileChoice> choice = ctx.platform.dialogs.openFile(request);
    EditorControl& editor = view.editor();
    if (!choice) {
        editor.setFocus();
        return;
    }
    FileReadResult file = ReadFileBytes(choice->path);
    // A file that cannot be opened is ignored without a message. A refused one (too large, or not
    // a regular file) gets the error box.
    if (file.status == FileStatus::CannotOpen) {
        editor.setFocus();
        return;
    }
    if (!file.ok()) {
        ctx.messages().show({.title = kOpenErrorTitle,
                             .text = "Error encountered while trying to open file.  File could be too large or not a "
                                     "text file.",
                             .icon = MessageIcon::Exclamation});
        editor.setFocus();
        return;
    }
    // The decoded UTF-8 replaces the current selection; with no selection it goes in at the caret.
    editor.setSelText(DecodeFileBytes(std::move(file.bytes)).utf8);
}

bool SaveCommand(AppContext& ctx, DocumentView& view) {
    const std::optional<std::string>& path = view.document().path;
    // An untitled document goes through Save As first; an empty name means the dialog was
    // cancelled. Unlike SaveAsCommand, this does not add the file to the recent list.
    std::string name = path ? *path : SaveDocumentAs(ctx);
    if (name.empty()) return false;
    return SaveDocument(ctx, view, name);
}

void SaveAsCommand(AppContext& ctx, DocumentView& view) {
    std::string name = SaveDocumentAs(ctx);
    if (name.empty()) return;
    // Only a file that was written belongs on the recent list.
    if (SaveDocument(ctx, view, name)) ctx.addToRecentFiles(name);
}

void SaveUnixCommand(AppContext& ctx, DocumentView& view) {
    FileDialogRequest request;
    request.title = "Save UNIX File As...";
    request.filter = kFilterSave;
    request.filterIndex = 3;
    // Writes a copy only: the document's path, modified flag and recovery copy stay as they were.
    request.initialName = std::string();
    // The export replaces whatever file is chosen, perhaps one open in
    // another window: it asks first.
    request.overwritePrompt = true;
    std::optional<FileChoice> choice = ctx.platform.dialogs.saveFile(request);
    EditorControl& editor = view.editor();
    if (!choice) {
        editor.setFocus();
        return;
    }
    std::string_view text = editor.textView();
    std::string unixText;
    unixText.reserve(text.size());
    // Every CR is dropped, not only those before LF: "a\r\nb\rc" becomes "a\nbc". The text can
    // only shrink, so reserving its size is enough.
    for (char c : text) {
        if (c != '\r') unixText += c;
    }
    ctx.shell().setBusy(true);
    FileWriteResult result = WriteDocumentFile(choice->path, unixText, view.document().encoding);
    ctx.shell().setBusy(false);
    if (!result.ok()) {
        ctx.messages().show({.title = kOpenErrorTitle,
                             .text = "Error encountered while trying to open file.",
                             .icon = MessageIcon::Exclamation});
        editor.setFocus();
    }
}

void OpenTemplate(AppContext& ctx, const std::string& fileName) {
    // With an empty fileName the path is the program folder itself. ReadFileBytes cannot open a
    // folder, so the user sees "Can't open file:" and the folder.
    OpenDocumentFile(ctx, WithTrailingSlash(ctx.shell().programFolder()) + fileName);
}

std::vector<std::string> ListTemplates(AppContext& ctx) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(ctx.shell().programFolder(), ec);
    // An error opening the folder or stepping through it ends the loop, so a missing folder gives
    // an empty list.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The length test keeps a bare ".qlt" out, and makes sure four characters exist to
        // compare, as in "x.qlt".
        if (name.starts_with('.') || name.size() <= 4) continue;
        if (LowerAscii(name.substr(name.size() - 4)) != kTemplateExtension) continue;
        std::error_code typeError;
        // is_regular_file follows symbolic links. An entry whose type cannot be read is skipped.
        if (!it->is_regular_file(typeError)) continue;
        names.push_back(name);
    }
    // Names are ordered without regard to case, and byte order breaks ties: "A.qlt" comes before
    // "a.qlt", and both come before "b.qlt".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string la = LowerAscii(a);
        std::string lb = LowerAscii(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

}  // namespace quillane
