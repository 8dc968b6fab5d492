// Quillane: an HTML source editor. Builds the platform, the program state and
// the main window, then runs the start sequence.
#include <QApplication>
#include <QIcon>
// In full: the help viewer's header hands out a guarded pointer to one.
#include <QTextBrowser>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/settings/file_settings_backend.h"
#include "app/shell_operations.h"
#include "app/start_sequence.h"
#include "app/ui/guarded_application.h"
#include "app/ui/main_window.h"
#include "app/ui/ui_commands.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/recovery_commands.h"
#include "editor/recovery_folder.h"
#include "platform/clock.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_process_launcher.h"
#include "platform/write_signals.h"

int main(int argc, char* argv[]) {
    using namespace quillane;
    // This is called before the command line, the application or any window is made.
    IgnoreWriteSignals();

    CommandLine commandLine(argc, argv);
    // The toolkit gets only the arguments CommandLine passes on; the file names are kept for
    // StartProgram.
    GuardedApplication app(commandLine.toolkitArgc(), commandLine.toolkitArgv());
    QApplication::setApplicationName("Quillane");
    QApplication::setDesktopFileName("quillane");
    QApplication::setWindowIcon(QIcon::fromTheme("quillane"));

    // The window is made first because the message boxes, dialogs and help viewer take it as their
    // parent, and it also serves as the Platform's shell.
    MainWindow window;
    QtMessageBoxes messages(&window);
    QtFileDialogs dialogs(&window);
    FileSettingsBackend store(SettingsFilePath());
    QtProcessLauncher launcher;
    QtClipboard clipboard;
    SystemClock clock;
    QtHelpViewer help(ProgramFolder() + "help", &window);
    AppContext ctx(Platform{window, messages, dialogs, store, launcher, clipboard, clock, help}, QuillaneShellOperations());
    // The lambda holds ctx by reference. This is sound because ctx lives until main returns, which
    // is after app.exec() ends.
    app.setGuard([&ctx](const std::function<void()>& step) { return RunGuarded(ctx, step); });

    CommandTable commands;
    RegisterCoreCommands(commands);
    RegisterUiCommands(commands, ctx, window);
    // The commands are registered before attach, so the window finds every entry once it is given
    // the table.
    window.attach(ctx, commands);

    // The start sequence and recovery run before the event loop starts; their windows and dialogs
    // are shown once exec runs.
    StartProgram(ctx, commandLine.files());
    StartRecovery(ctx, DefaultRecoveryFolder());
    return app.exec();
}
