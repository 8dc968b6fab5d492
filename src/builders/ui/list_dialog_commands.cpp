/*
 * Adds the NumList, BulletList and DescriptList menu commands, each of which opens its list dialog
 * over parent.
 */
#include "builders/ui/list_dialog_commands.h"

#include "builders/ui/dialog_commands.h"
#include "builders/ui/list_dialogs.h"

namespace quillane {

void RegisterListDialogs(CommandTable& table, QWidget* parent) {
    table.add("NumList", DialogMenuCommand(&OpenNumberedListDialog, parent));
    table.add("BulletList", DialogMenuCommand(&OpenBulletedListDialog, parent));
    table.add("DescriptList", DialogMenuCommand(&OpenDescriptiveListDialog, parent));
}

}  // namespace quillane
