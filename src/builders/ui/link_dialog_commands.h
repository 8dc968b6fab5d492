#pragma once

class QWidget;

namespace quillane {

class CommandTable;

// The commands that open the link, anchor and mail-link dialogs: the menu
// items Hypertext, Anchor and mnuMailto (the first two also run by the main
// toolbar). The dialogs open over `parent`.
void RegisterLinkDialogs(CommandTable& table, QWidget* parent);

}  // namespace quillane
