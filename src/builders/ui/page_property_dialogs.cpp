/*
 * Connects the page-properties menu command, and the Edit Tag path for BODY tags, to the Web Page
 * Properties dialog.
 */
#include "builders/ui/page_property_dialogs.h"

#include "builders/page_properties.h"
#include "builders/ui/page_properties_dialog.h"
#include "context/app_context.h"
#include "context/command_table.h"

namespace quillane {

void RegisterPagePropertyDialogs(CommandTable& table, QWidget* parent) {
    // The menu acts on the window whose menu was used.
    table.add("mnuPageProps", [parent](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = target ? target : ctx.activeDocument()) OpenPageProperties(ctx, *view, parent);
    });
}

void EditBodyTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    // ReadPage mode first fills everything from the page. The tag's BODY fields then replace the
    // body part, so the title still comes from the page.
    PagePropertiesDialog dialog(ctx, view, PagePropertiesMode::ReadPage, parent);
    dialog.setBodyFields(BodyFieldsFromTag(tagText));
    dialog.exec();
}

}  // namespace quillane
