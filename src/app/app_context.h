#pragma once
#include "app/settings/settings.h"
#include "builders/builder_state.h"
#include "editor/document_view.h"
#include "editor/editor_state.h"
#include "makers/maker_state.h"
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

// The program-wide state every command works on, with the platform it talks
// to. One instance lives as long as the main window.
struct AppContext {
    explicit AppContext(Platform p) : platform(p) {}

    Platform platform;
    Shell& shell() { return platform.shell; }
    MessageBoxes& messages() { return platform.messages; }

    Settings settings;
    // Each subsystem's own state, kept in its folder.
    EditorState editor;
    BuilderState builders;
    MakerState makers;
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
