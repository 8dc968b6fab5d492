#include "app/ui/ui_commands.h"

#include "app/toolbar_commands.h"
#include "app/ui/main_toolbar.h"
#include "app/ui/main_window.h"
#include "app/ui/options_dialog.h"
#include "app/ui/templates_dialog.h"
#include "builders/ui/character_dialog_commands.h"
#include "builders/ui/image_dialog_commands.h"
#include "builders/ui/link_dialog_commands.h"
#include "builders/ui/list_dialog_commands.h"
#include "builders/ui/multimedia_dialog_commands.h"
#include "builders/ui/page_properties_dialog.h"
#include "builders/ui/page_property_dialogs.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/ui/document_window.h"
#include "editor/ui/edit_tag_dialogs.h"
#include "editor/ui/file_dialog_commands.h"
#include "editor/ui/html_check_window.h"
// The dialogs in full: the host header hands out guarded pointers to them.
#include "editor/ui/find_dialog.h"
#include "editor/ui/global_replace_dialog.h"
#include "editor/ui/replace_dialog.h"
#include "editor/ui/search_dialogs.h"
#include "makers/ui/form_dialog_commands.h"
#include "makers/ui/frame_dialog_commands.h"
#include "makers/ui/table_dialog_commands.h"
#include "platform/tidy/tidy_html_validator.h"

namespace quillane {

void RegisterUiCommands(CommandTable& table, AppContext& ctx, MainWindow& mainWindow) {
    table.add("mnuNewFile", [&mainWindow](AppContext& ctx, DocumentView*) {
        TemplatesDialog dialog(ctx, &mainWindow);
        dialog.exec();
    });
    // Closing the main window closes every document first and may be
    // cancelled there; the program ends when it has closed.
    auto exit = [&mainWindow](AppContext&, DocumentView*) { mainWindow.close(); };
    table.add("FileExit", exit);
    table.add("About", [&mainWindow](AppContext&, DocumentView*) { mainWindow.showAbout(); });
    table.add("mnuFileExit", exit);
    // Preferences, from the View menu of the main window and of document
    // windows, and from the site manager.
    table.add("mnuPrefs", [&mainWindow](AppContext& ctx, DocumentView*) { OpenPreferencesDialog(ctx, &mainWindow); });
    RegisterSearchDialogCommands(table, ctx, mainWindow);
    RegisterGlobalReplaceDialog(table, &mainWindow);
    RegisterLinkDialogs(table, &mainWindow);
    RegisterImageDialogs(table, &mainWindow);
    RegisterListDialogs(table, &mainWindow);
    RegisterMultimediaDialogs(table, &mainWindow);
    RegisterPagePropertyDialogs(table, &mainWindow);
    RegisterCharacterDialogs(table, &mainWindow);
    RegisterTableDialogs(table, &mainWindow);
    RegisterFormDialogs(table, &mainWindow);
    RegisterFrameDialogs(table, &mainWindow);
    RegisterFileDialogs(table, &mainWindow);
    // The toolbar's own: New, with the page-properties dialog in new-page
    // mode, the user-defined buttons, and the toolbox switch.
    RegisterToolbarCommands(table, [&mainWindow](AppContext& ctx, DocumentView& view) {
        OpenPageProperties(ctx, view, &mainWindow, PagePropertiesMode::NewPage);
    });
    // "Opens Toolbox" and the View menu's hidden ToolBox item both show or
    // hide the tab strip with its pages.
    const CommandHandler toggleToolbox = [&mainWindow](AppContext&, DocumentView*) {
        if (MainToolbar* toolbar = mainWindow.mainToolbar()) toolbar->toggleToolbox();
    };
    table.add("SSCommand28", toggleToolbox);
    table.add("mnuToolbox", toggleToolbox);
    // The HTML check of the page as it stands in the editor.
    table.add("mnuCheckHTML", [](AppContext& ctx, DocumentView* target) {
        static const TidyHtmlValidator validator;
        if (auto* window = dynamic_cast<DocumentWindow*>(target ? target : ctx.activeDocument()))
            OpenHtmlCheck(*window, validator);
    });
    // Replaces the core Edit Tag, which only selects the tag.
    RegisterEditTagDialogs(table, &mainWindow);
}

}  // namespace quillane
