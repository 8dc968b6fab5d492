/*
 * Adds three menu commands, Hypertext, Anchor and mnuMailto, each of which opens its dialog over
 * parent.
 */
#include "builders/ui/link_dialog_commands.h"

#include "builders/ui/dialog_commands.h"
#include "builders/ui/bookmark_dialog.h"
#include "builders/ui/link_dialog.h"
#include "builders/ui/mailto_dialog.h"

namespace quillane {

void RegisterLinkDialogs(CommandTable& table, QWidget* parent) {
    table.add("Hypertext", DialogMenuCommand(&OpenLinkDialog, parent));
    table.add("Anchor", DialogMenuCommand(&OpenBookmarkDialog, parent));
    table.add("mnuMailto", DialogMenuCommand(&OpenMailtoDialog, parent));
}

}  // namespace quillane
