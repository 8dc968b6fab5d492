#pragma once
#include "builders/builder_state.h"
#include "context/settings.h"
#include "editor/document_view.h"
#include "editor/editor_state.h"
#include "editor/files_state.h"
#include "makers/maker_state.h"
#include <functional>
#include <string>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/message_boxes.h"
#include "platform/process_launcher.h"
#include "platform/settings_backend.h"
#include "platform/shell.h"
#include "site/site_state.h"

namespace quillane {

// What the program reaches outside itself through.
struct Platform {
    Shell& shell;
    MessageBoxes& messages;
    FileDialogs& dialogs;
    SettingsBackend& store;
    ProcessLauncher& launcher;
    Clipboard& clipboard;
    Clock& clock;
    HelpViewer& help;
};

struct AppContext;

// What the shell does for the documents it holds, handed in by the shell
// (app/shell_operations.h) so that the subsystems below it can ask for it
// without knowing the shell.
struct ShellOperations {
    // ApplyUserLevel: the user level's menus on a document window.
    std::function<void(AppContext&, DocumentView&)> applyUserLevel;
    // AddToRecentFiles: after an open or a save under a new name.
    std::function<void(AppContext&, const std::string& path)> addToRecentFiles;
};

// The program-wide state every command works on, with the platform it talks
// to. One instance lives as long as the main window.
struct AppContext {
    AppContext(Platform p, ShellOperations shellOps) : platform(p), shellOperations(std::move(shellOps)) {}

    Platform platform;
    ShellOperations shellOperations;
    void applyUserLevel(DocumentView& view) { shellOperations.applyUserLevel(*this, view); }
    void addToRecentFiles(const std::string& path) { shellOperations.addToRecentFiles(*this, path); }
    Shell& shell() { return platform.shell; }
    MessageBoxes& messages() { return platform.messages; }

    Settings settings;
    // Each subsystem's own state, kept in its folder.
    EditorState editor;
    BuilderState builders;
    MakerState makers;
    FilesState files;
    SiteState site;

    // BeginnerWizardRequested: set by the start screen's beginner button.
    bool beginnerWizardRequested = false;
    // NewPageMode: set while the toolbar's new page shows the page-properties
    // dialog, which then reads nothing from the page.
    bool newPageMode = false;

    // The active document window, or nullptr.
    DocumentView* activeDocument() { return platform.shell.activeDocument(); }
};

}  // namespace quillane
