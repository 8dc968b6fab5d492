#pragma once
// Scripted stand-ins for the platform, so that command flows run without a
// person: message boxes and dialogs answer from queues and record what they
// were asked.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/app_context.h"
#include "support/memory_editor.h"

namespace quillane::testing {

class ScriptedMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const MessageRequest& request) override;
    std::deque<MessageAnswer> answers;  // empty: the first button's answer
    // Every request passed to show, in call order, whether or not it was answered from the queue.
    std::vector<MessageRequest> shown;
    std::vector<std::string> texts() const;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<FileChoice> openFile(const FileDialogRequest& request) override;
    std::optional<FileChoice> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) override;
    std::optional<Rgb> chooseColor(std::optional<Rgb> initial) override;

    // Paths to answer with, in order; std::nullopt (or an empty queue) is Cancel.
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<std::optional<std::string>> folderAnswers;
    std::deque<std::optional<Rgb>> colorAnswers;
    // Requests from openFile and saveFile, in call order; folder and colour requests are not kept.
    std::vector<FileDialogRequest> fileRequests;

private:
    std::optional<FileChoice> answerFile(const FileDialogRequest& request);
};

class MemorySettings : public SettingsBackend {
public:
    std::string get(const std::string& section, const std::string& key, const std::string& fallback) const override;
    void put(const std::string& section, const std::string& key, const std::string& value) override;
    bool has(const std::string& section, const std::string& key) const;
    // Keyed by the pair (section, key), so the same key in two sections holds two separate values.
    std::map<std::pair<std::string, std::string>, std::string> values;
};

class RecordingLauncher : public ProcessLauncher {
public:
    LaunchResult start(const std::string& program, const std::vector<std::string>& arguments) override;
    struct Launch {
        std::string program;
        std::vector<std::string> arguments;
    };
    std::vector<Launch> launches;
    // Every start call returns this same value until a test replaces it.
    LaunchResult result{true, {}};
};

class MemoryClipboard : public Clipboard {
public:
    std::string text() const override { return value; }
    void setText(const std::string& t) override { value = t; }
    // text() and setText share this field, so tests can preset or read the clipboard directly.
    std::string value;
};

class FixedClock : public Clock {
public:
    DateTime now() const override { return time; }
    // now() returns this value on every call until a test changes it.
    DateTime time{1997, 3, 7, 14, 5, 9};
};

class RecordingHelp : public HelpViewer {
public:
    void showContents() override { topics.push_back(0); }
    void showTopic(int contextNumber) override { topics.push_back(contextNumber); }
    std::vector<int> topics;  // 0 stands for the contents
};

class FakeDocumentView : public DocumentView {
public:
    // The slot is fixed for the view's lifetime; FakeShell::window and the closed hook identify
    // windows by it.
    explicit FakeDocumentView(int slot) : slot_(slot) {}
    int slot() const override { return slot_; }
    Document& document() override { return document_; }
    const Document& document() const override { return document_; }
    EditorControl& editor() override { return editor_; }
    MemoryEditor& memoryEditor() { return editor_; }
    bool wordWrapChecked() const override { return wordWrap_; }
    void setWordWrapChecked(bool checked) override { wordWrap_ = checked; }
    int innerWidthTwips() const override { return innerWidth; }
    void setRecentEntry(int index, const std::string& caption, bool visible) override;
    // hiddenItems holds the inverse of visibility, so a name that was never set counts as visible.
    void setMenuItemVisible(const std::string& name, bool visible) override { hiddenItems[name] = !visible; }
    bool menuItemVisible(const std::string& name) const override;

    // Returned by innerWidthTwips; tests change it to give the window another width.
    int innerWidth = 9000;
    // The caption and visibility last set for each menu index; indexes never set are absent.
    std::map<int, std::pair<std::string, bool>> recentEntries;
    std::map<std::string, bool> hiddenItems;

private:
    void showCaption(const std::string&) override {}

    int slot_;
    Document document_;
    bool wordWrap_ = false;
    // Held by value, so each window has its own undo history and its own internal clipboard
    // string.
    MemoryEditor editor_;
};

class FakeShell : public Shell {
public:
    DocumentView& createDocumentWindow(int slot) override;
    bool closeDocumentWindow(DocumentView& view) override;
    DocumentView* activeDocument() override { return active_; }
    std::vector<DocumentView*> documentWindows() override;
    void activate(DocumentView& view) override { active_ = &view; }
    void arrange(WindowArrangement how) override { arrangements.push_back(how); }
    void setStatusText(StatusPanel panel, const std::string& text) override { status[panel] = text; }
    void setDocumentToolbarEnabled(bool enabled) override { documentToolbarEnabled = enabled; }
    void setBusy(bool busy) override { this->busy = busy; }
    void hideToolTip() override { ++toolTipHides; }
    void showSiteManager() override { ++siteManagerShown; }
    void setUserButtonCaption(int number, const std::string& caption) override { userCaptions[number] = caption; }
    void setRecentEntry(int index, const std::string& caption, bool visible) override;
    std::string recentEntryCaption(int index) const override;
    TwipsRect geometry() const override { return rect; }
    void setGeometry(const TwipsRect& r) override {
        rect = r;
        // Records whether the latest placement happened while the main window was still hidden,
        // that is, before showMainWindow.
        placedWhileHidden = !shown;
    }
    void showMainWindow() override { shown = true; }
    // Same size as the default entry in screens: 1024 by 768 pixels at 15 twips per pixel.
    int screenWidthTwips() const override { return 15360; }
    int screenHeightTwips() const override { return 11520; }
    std::vector<TwipsRect> screenAreasTwips() const override { return screens; }
    std::string programFolder() const override { return folder; }
    StartScreenAnswer showStartScreen() override {
        ++startScreens;
        return startScreenAnswer;
    }
    bool showDailyTip(const std::string& tip) override {
        tipsShown.push_back(tip);
        return tipDontShowAgain;
    }
    void showPageWizard() override;

    // Null when no window is active, or when the active view, set through activate, is not a
    // FakeDocumentView.
    FakeDocumentView* active() { return dynamic_cast<FakeDocumentView*>(active_); }
    // Returns the first owned window with that slot, or null.
    FakeDocumentView* window(int slot);

    // Wired to QueryCloseDocument and DocumentWindowClosed by TestApp.
    std::function<bool(DocumentView&)> queryClose;
    std::function<void(int slot)> closed;
    // Called when a window is created, so tests can hook its editor.
    std::function<void(FakeDocumentView&)> created;
    // The start's windows answer as scripted and record what they showed;
    // the page wizard runs `wizard` over the active document.
    StartScreenAnswer startScreenAnswer;
    // Returned by every showDailyTip call.
    bool tipDontShowAgain = false;
    int startScreens = 0;
    std::vector<std::string> tipsShown;
    std::function<void()> wizard;
    // The active document's slot and text each time the wizard opened.
    std::vector<std::pair<int, std::string>> wizardsShown;

    std::map<StatusPanel, std::string> status;
    std::vector<WindowArrangement> arrangements;
    bool documentToolbarEnabled = false;
    int toolTipHides = 0;
    int siteManagerShown = 0;
    std::map<int, std::string> userCaptions;
    bool busy = false;
    TwipsRect rect;
    // Set by showMainWindow and never cleared.
    bool shown = false;
    bool placedWhileHidden = false;
    // One 1024 x 768 screen at 96 dpi.
    std::vector<TwipsRect> screens = {{0, 0, 15360, 11520}};
    std::string folder = "/opt/quillane/";
    // Filled by setRecentEntry; recentEntryCaption generates a caption for any index missing here.
    std::map<int, std::pair<std::string, bool>> recentEntries;

private:
    // Owns the windows in creation order; closing one erases and destroys it.
    std::vector<std::unique_ptr<FakeDocumentView>> windows_;
    // Not owning; it points into windows_ or at a view passed to activate.
    DocumentView* active_ = nullptr;
};

// The whole program state over scripted fakes.
struct TestApp {
    TestApp();
    FakeShell shell;
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    MemorySettings store;
    RecordingLauncher launcher;
    MemoryClipboard clipboard;
    FixedClock clock;
    RecordingHelp help;
    // Built from the fakes above, so it must stay declared after them to be constructed last.
    AppContext ctx;

    FakeDocumentView* active() { return shell.active(); }
    // Requires an active window; the result of shell.active() is dereferenced without a check.
    MemoryEditor& editor() { return shell.active()->memoryEditor(); }

    // The program's one undo snapshot, found in whichever window holds it;
    // slot 0 when none does.
    struct HeldSnapshot {
        std::string text;
        std::size_t caret = 0;
        int slot = 0;
    };
    // Reads the documents' held snapshots rather than any editor's undo stack, looking through the
    // shell's windows with the active one last.
    HeldSnapshot undo();
};

}  // namespace quillane::testing
