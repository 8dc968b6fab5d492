#pragma once

class QWidget;

namespace quillane {

class CommandTable;

// The file commands that open a window: mnuFileCopy, mnuFileMove and
// mnuRename (FileFunct), mnuFileProps and mnuViewFileProps (FileProps).
void RegisterFileDialogs(CommandTable& table, QWidget* parent);

}  // namespace quillane
