/*
 * Implements the scripted fakes: dialogs and message boxes pop queued answers and record what they
 * were asked, settings live in a map, and FakeShell owns its document windows and tracks the
 * active one. TestApp connects the shell's queryClose, closed and created hooks to the program's
 * close and text-change handlers over one AppContext. Closing or editing a fake window therefore
 * runs the program's real document handling.
 */
#include "support/fakes.h"

#include <algorithm>

#include "app/shell_operations.h"
#include "editor/document_lifecycle.h"

namespace quillane::testing {

MessageAnswer ScriptedMessageBoxes::show(const MessageRequest& request) {
    // Every request is recorded, including those answered from the queue, so texts() lists them
    // all afterwards.
    shown.push_back(request);
    if (!answers.empty()) {
        MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // With the queue empty, YesNo and YesNoCancel boxes answer Yes and every other kind of box
    // answers Ok.
    switch (request.buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        default: return MessageAnswer::Ok;
    }
}

std::vector<std::string> ScriptedMessageBoxes::texts() const {
    std::vector<std::string> out;
    for (const auto& m : shown) out.push_back(m.text);
    return out;
}

std::optional<FileChoice> ScriptedFileDialogs::answerFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    // The request is recorded before the queue is checked, so a cancelled dialog still appears in
    // fileRequests.
    if (fileAnswers.empty()) return std::nullopt;
    std::optional<std::string> a = fileAnswers.front();
    fileAnswers.pop_front();
    if (!a) return std::nullopt;
    // The FileChoice pairs the full path with the part after the last slash: "docs/a.txt" gives
    // "a.txt", and a path without a slash is used whole for both.
    auto slash = a->find_last_of('/');
    return FileChoice{*a, slash == std::string::npos ? *a : a->substr(slash + 1)};
}

std::optional<FileChoice> ScriptedFileDialogs::openFile(const FileDialogRequest& request) { return answerFile(request); }
std::optional<FileChoice> ScriptedFileDialogs::saveFile(const FileDialogRequest& request) { return answerFile(request); }

// Folder and colour requests are not recorded, and their arguments are ignored; only the queued
// answer matters.
std::optional<std::string> ScriptedFileDialogs::chooseFolder(const std::string&, const std::string&) {
    if (folderAnswers.empty()) return std::nullopt;
    auto a = folderAnswers.front();
    folderAnswers.pop_front();
    return a;
}

std::optional<Rgb> ScriptedFileDialogs::chooseColor(std::optional<Rgb>) {
    if (colorAnswers.empty()) return std::nullopt;
    auto a = colorAnswers.front();
    colorAnswers.pop_front();
    return a;
}

std::string MemorySettings::get(const std::string& section, const std::string& key, const std::string& fallback) const {
    auto it = values.find({section, key});
    return it == values.end() ? fallback : it->second;
}

void MemorySettings::put(const std::string& section, const std::string& key, const std::string& value) {
    // A second put for the same section and key overwrites the first.
    values[{section, key}] = value;
}

bool MemorySettings::has(const std::string& section, const std::string& key) const {
    return values.count({section, key}) != 0;
}

LaunchResult RecordingLauncher::start(const std::string& program, const std::vector<std::string>& arguments) {
    launches.push_back({program, arguments});
    return result;
}

void FakeDocumentView::setRecentEntry(int index, const std::string& caption, bool visible) {
    recentEntries[index] = {caption, visible};
}

bool FakeDocumentView::menuItemVisible(const std::string& name) const {
    auto it = hiddenItems.find(name);
    return it == hiddenItems.end() || !it->second;
}

DocumentView& FakeShell::createDocumentWindow(int slot) {
    windows_.push_back(std::make_unique<FakeDocumentView>(slot));
    active_ = windows_.back().get();
    if (created) created(*windows_.back());
    return *windows_.back();
}

bool FakeShell::closeDocumentWindow(DocumentView& view) {
    // A queryClose that answers false vetoes the close and leaves the window open; it is asked
    // before the view is looked up.
    if (queryClose && !queryClose(view)) return false;
    // The slot is read first because erasing the unique_ptr destroys the view.
    int slot = view.slot();
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.get() == &view; });
    if (it == windows_.end()) return false;
    windows_.erase(it);
    // After a close, the last remaining window in creation order becomes active, or none when no
    // window is left.
    active_ = windows_.empty() ? nullptr : windows_.back().get();
    // closed runs only after a successful removal, and it receives the slot of a window that no
    // longer exists.
    if (closed) closed(slot);
    return true;
}

std::vector<DocumentView*> FakeShell::documentWindows() {
    std::vector<DocumentView*> out;
    for (auto& w : windows_) out.push_back(w.get());
    return out;
}

void FakeShell::setRecentEntry(int index, const std::string& caption, bool visible) {
    recentEntries[index] = {caption, visible};
}

std::string FakeShell::recentEntryCaption(int index) const {
    auto it = recentEntries.find(index);
    if (it != recentEntries.end()) return it->second.first;
    // Captions that were never set fall back to "-" for index 0 and to "RecentFile" plus the index
    // otherwise, so index 3 gives "RecentFile3".
    return index == 0 ? "-" : "RecentFile" + std::to_string(index);
}

FakeDocumentView* FakeShell::window(int slot) {
    for (auto& w : windows_)
        if (w->slot() == slot) return w.get();
    return nullptr;
}

TestApp::HeldSnapshot TestApp::undo() {
    std::vector<DocumentView*> views = shell.documentWindows();
    // The active window is searched after all the others; the first window whose document holds an
    // undo snapshot supplies the text, caret and slot.
    if (DocumentView* active = shell.activeDocument()) views.push_back(active);
    for (DocumentView* view : views) {
        if (const auto& snapshot = view->document().undo) return {snapshot->text, snapshot->caret, view->slot()};
    }
    return {};
}

TestApp::TestApp()
    : ctx(Platform{shell, messages, dialogs, store, launcher, clipboard, clock, help}, QuillaneShellOperations()) {
    // The hooks capture this, so they call into this TestApp's ctx.
    shell.queryClose = [this](DocumentView& v) { return QueryCloseDocument(ctx, v); };
    shell.closed = [this](int slot) { DocumentWindowClosed(ctx, slot); };
    shell.created = [this](FakeDocumentView& v) {
        // Each new window's editor reports its text changes to OnDocumentTextChanged; the window
        // is already active when this hook runs, because createDocumentWindow sets active_ before
        // calling created.
        v.memoryEditor().onTextChanged = [this, &v] { OnDocumentTextChanged(ctx, v); };
    };
}

}  // namespace quillane::testing
