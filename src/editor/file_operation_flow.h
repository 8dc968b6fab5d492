#pragma once
#include <string>

#include "editor/files_state.h"

namespace quillane {

struct AppContext;
class CommandTable;
struct PaneFile;

inline constexpr const char* kNoFileSelected = "No file is selected.";
inline constexpr const char* kNothingSelected = "Nothing is selected";
inline constexpr const char* kDeleteFileTitle = "Delete File";

// The OK of the copy, move and rename dialog (FileFunct): the selected file
// is copied or moved into `target` (a folder), or renamed to `target` (a
// name in its own folder). An existing target is replaced only when the user
// agrees; a refusal is shown naming the file and why, and leaves both files
// as they were. Open windows of a renamed or moved file follow it, and the
// file pane is read again. True when the dialog may close: the operation was
// done, or there was nothing to do.
bool FinishFileOperation(AppContext& ctx, FileOperationKind kind, const PaneFile& file, const std::string& target);

// mnuFileDelete: asks (stop icon, No the default), then deletes the selected
// file. A window showing it stays open, marked modified, so that its text
// can still be saved.
void DeleteSelectedFile(AppContext& ctx);

// mnuFileDelete.
void RegisterFileOperationCommands(CommandTable& table);

}  // namespace quillane
