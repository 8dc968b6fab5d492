#pragma once

class QWidget;

namespace quillane {

class CommandTable;

// The commands that open the list dialogs: the menu items NumList,
// BulletList and DescriptList, also run by the main toolbar. The dialogs open
// over `parent`.
void RegisterListDialogs(CommandTable& table, QWidget* parent);

}  // namespace quillane
