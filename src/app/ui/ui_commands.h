#pragma once

namespace quillane {

struct AppContext;
class CommandTable;
class MainWindow;

// The commands that open windows of their own or close the main window:
// mnuNewFile (the Templates dialog), FileExit and mnuFileExit, mnuPrefs (the
// Preferences dialog), and the Find and Replace dialogs, Global Replace. The
// context must outlive the main window.
void RegisterUiCommands(CommandTable& table, AppContext& ctx, MainWindow& mainWindow);

}  // namespace quillane
