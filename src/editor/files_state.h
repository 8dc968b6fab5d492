#pragma once
#include <string>

namespace quillane {

class FilePaneView;

// FileOperationKind: what the copy, move and rename dialog does.
enum class FileOperationKind { Copy, Move, Rename };

// What the file pane and the file commands keep. The program's context holds
// one (AppContext::files).
struct FilesState {
    // The main window's file pane; nullptr until it is made (and in tests
    // that have none).
    FilePaneView* pane = nullptr;

    FileOperationKind operationKind = FileOperationKind::Copy;
    // PropertiesPath, PropertiesName: the file the properties window shows,
    // and the folder its images are looked for in (ending in '/').
    std::string propertiesPath;
    std::string propertiesName;
    std::string propertiesFolder;
    // ChosenFolder: the folder dialog's answer, "" after Cancel.
    std::string chosenFolder;
};

}  // namespace quillane
