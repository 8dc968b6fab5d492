#pragma once
// The real main window over the scripted platform fakes: message boxes and
// file dialogs answer from queues (or the program's own file dialogs run),
// settings live in memory, the clock stands still. The start sequence runs as
// the program runs it. Windows are driven through support/ui_driver.h.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/scoped_environment.h"
#include "app/shell_operations.h"
#include "app/start_sequence.h"
#include "app/ui/main_window.h"
#include "app/ui/ui_commands.h"
#include "context/command_table.h"
#include "editor/temp_folder.h"
#include "editor/ui/document_window.h"
#include "platform/qt/qsci_editor_control.h"
#include "platform/qt/qt_file_dialogs.h"
#include "support/fakes.h"
#include "support/ui_driver.h"

namespace quillane::testing {

// Which file dialogs the program gets: answers from a queue, or its own
// dialogs, typed into as a person does.
enum class FileDialogKind { Scripted, Real };

struct UiTestApp {
    // Starts the program with the command line; no start screen, no tip.
    // `prepare` may add to the stored settings before the start.
    explicit UiTestApp(const std::vector<std::string>& commandLine = {},
                       const std::function<void(MemorySettings&)>& prepare = {},
                       FileDialogKind fileDialogs = FileDialogKind::Scripted)
        : ctx{Platform{window, messages,
                       fileDialogs == FileDialogKind::Real ? static_cast<FileDialogs&>(realDialogs) : dialogs, store,
                       launcher, clipboard, clock, help}, QuillaneShellOperations()} {
        store.put("Miscellaneous", "MainMenuBox", "off");
        store.put("Miscellaneous", "TipOfTheDay", "off");
        store.put("Directory", "WorkingDirectory", files.folder());
        if (prepare) prepare(store);
        RegisterCoreCommands(commands);
        RegisterUiCommands(commands, ctx, window);
        window.attach(ctx, commands);
        StartProgram(ctx, commandLine);
    }

    // The window gets the keyboard, so that shortcuts reach its menus.
    bool activate() {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // The main window is active and the active document's editor has the
    // keyboard, as after a click on the window; keys then go to it.
    bool editorHasKeyboard() {
        if (!activate() || !active()) return false;
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == &editor(); }, 2000);
    }

    DocumentWindow* active() { return window.activeForm(); }
    QsciEditorControl& editor() { return active()->editorControl(); }
    // The document of the window in slot n.
    Document& slot(int n) {
        for (DocumentView* v : window.documentWindows())
            if (v->slot() == n) return v->document();
        throw std::out_of_range("no window in slot " + std::to_string(n));
    }
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (DocumentView* v : window.documentWindows()) out.push_back(v->caption());
        return out;
    }
    QMdiSubWindow* subWindowOf(DocumentWindow* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

    ScopedCurrentFolder restoreFolder;
    TempFolder files;
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    MemorySettings store;
    RecordingLauncher launcher;
    MemoryClipboard clipboard;
    FixedClock clock;
    RecordingHelp help;
    MainWindow window;
    QtFileDialogs realDialogs{&window};
    AppContext ctx;
    CommandTable commands;
};

}  // namespace quillane::testing
