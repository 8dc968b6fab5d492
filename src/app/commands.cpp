/*
 * Maps each menu item's name to a handler that takes the program context and the window whose menu
 * was used. Small factories build the handlers. OnDocument picks the target window and skips the
 * command when there is none, while Arrange, HelpTopic and RecentFile each capture one value in
 * their lambda. RegisterCoreCommands adds this file's file, window and help entries first, then
 * calls each subsystem's own registration on the same table.
 */
#include "app/commands.h"

#include "app/recent_files.h"
#include "builders/color_choice.h"
#include "builders/simple_tag_commands.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/editing_commands.h"
#include "editor/external_programs.h"
#include "editor/file_commands.h"
#include "editor/file_operation_flow.h"
#include "editor/find_replace.h"
#include "editor/pane_commands.h"
#include "editor/tag_colouring.h"
#include "site/page_wizard.h"
#include "site/site_commands.h"

namespace quillane {

namespace {

// The window a command acts on: the one whose menu was used, else the active
// document. Commands that need a document do nothing without one.
DocumentView* Target(AppContext& ctx, DocumentView* target) { return target ? target : ctx.activeDocument(); }

// The command is captured as a plain function pointer. A null target falls back to the active
// document, and with neither one the command is not called at all.
CommandHandler OnDocument(void (*command)(AppContext&, DocumentView&)) {
    return [command](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = Target(ctx, target)) command(ctx, *view);
    };
}

// The target window is ignored: an arrangement acts on the shell's document windows as a whole.
CommandHandler Arrange(WindowArrangement how) {
    return [how](AppContext& ctx, DocumentView*) { ctx.shell().arrange(how); };
}

// The context number goes to the help viewer unchanged. Each help item below fixes its own number
// here.
CommandHandler HelpTopic(int contextNumber) {
    return [contextNumber](AppContext& ctx, DocumentView*) { ctx.platform.help.showTopic(contextNumber); };
}

// Every open window shows the same recent captions as the main window (they
// are refreshed together), so the main window's entry names the file.
CommandHandler RecentFile(int index) {
    // The caption is read from the main window's entry at `index` when the item is used, not when
    // it is registered. GetRecentFiles runs after the open, so the captions are read again once
    // the file is open.
    return [index](AppContext& ctx, DocumentView*) {
        OpenDocumentFile(ctx, ctx.shell().recentEntryCaption(index));
        GetRecentFiles(ctx);
    };
}

void RegisterFileCommands(CommandTable& table) {
    table.add("FileOpen", [](AppContext& ctx, DocumentView*) { FileOpenCommand(ctx); });
    table.add("mnuOpenUNIX", [](AppContext& ctx, DocumentView*) { OpenUnixCommand(ctx); });
    table.add("FileInsert", OnDocument(InsertFileCommand));
    // SaveCommand is wrapped in a lambda that captures nothing, so the lambda converts to the
    // plain function pointer that OnDocument takes.
    table.add("FileSave", OnDocument([](AppContext& ctx, DocumentView& view) { SaveCommand(ctx, view); }));
    table.add("FileSaveAs", OnDocument(SaveAsCommand));
    table.add("mnuUNIXsave", OnDocument(SaveUnixCommand));
    table.add("FileClose", OnDocument([](AppContext& ctx, DocumentView& view) { ctx.shell().closeDocumentWindow(view); }));
    // The four items pass 1 to 4, the same numbers their menu names carry, as the entry index.
    table.add("mnuRecentFile(1)", RecentFile(1));
    table.add("mnuRecentFile(2)", RecentFile(2));
    table.add("mnuRecentFile(3)", RecentFile(3));
    table.add("mnuRecentFile(4)", RecentFile(4));
}

void RegisterWindowCommands(CommandTable& table) {
    table.add("cascademnu", Arrange(WindowArrangement::Cascade));
    table.add("TileHoriz", Arrange(WindowArrangement::TileHorizontally));
    table.add("TileVert", Arrange(WindowArrangement::TileVertically));
    table.add("ArrangeIcon", Arrange(WindowArrangement::ArrangeIcons));
    // Close All needs no document, so it is not wrapped in OnDocument and runs even with no window
    // open.
    table.add("mnuCloseAll", [](AppContext& ctx, DocumentView*) { CloseAllDocuments(ctx); });
}

void RegisterHelpCommands(CommandTable& table) {
    table.add("Help", [](AppContext& ctx, DocumentView*) { ctx.platform.help.showContents(); });
    table.add("mnuHowto", HelpTopic(40));
    table.add("mnuHTMLtagRef", HelpTopic(33));
    table.add("mnuUploadToWeb", HelpTopic(42));
    table.add("mnuTutorial", HelpTopic(10));
    table.add("mnuWebWiz", [](AppContext& ctx, DocumentView*) { OpenWebWizard(ctx); });
}

}  // namespace

// Each Register call adds its entries to the same table. The local file, window and help commands
// go first, then each subsystem's entries.
void RegisterCoreCommands(CommandTable& table) {
    RegisterFileCommands(table);
    RegisterWindowCommands(table);
    RegisterHelpCommands(table);
    RegisterFindCommands(table);
    RegisterTagColouringCommands(table);
    RegisterSimpleTagCommands(table);
    RegisterColorCommands(table);
    RegisterEditingCommands(table);
    RegisterExternalProgramCommands(table);
    RegisterFilePaneCommands(table);
    RegisterFileOperationCommands(table);
    RegisterSiteCommands(table);
}

}  // namespace quillane
