#pragma once
#include <optional>
#include <string>

#include "platform/file_stamp.h"
#include "platform/message_boxes.h"

namespace quillane {

struct AppContext;
class DocumentView;

// Another program may change, replace or delete the file an open window
// shows. The window records its file whenever it reads or writes it, and
// compares with that record when the file is touched and before a save.

enum class DiskChange { None, Changed, Deleted };

// Notes the window's file as it is now on the disk: the program has just read
// or written it.
void RecordFileOnDisk(DocumentView& view);
// The same with the stamp taken just before the file was read: a change made
// while it was being read is then seen as a change.
void RecordFileOnDisk(DocumentView& view, const std::optional<FileStamp>& stamp);

// How the window's file differs from what the window last read or wrote.
// A document without a file, or whose file this program never read or wrote,
// has none.
DiskChange ChangeOnDisk(const DocumentView& view);

// The notices given when the file changed or went away.
MessageRequest ChangedOnDiskQuestion(const DocumentView& view);
MessageRequest DeletedFromDiskNotice(const DocumentView& view);

// The window's file was touched: when it differs from what the window holds
// and the user has not yet been told of this state of it, says so once. A
// changed file is reloaded on Yes; No keeps the window's text, which then
// counts as modified since it no longer matches its file. A deleted file
// leaves the text in the window, modified, so that closing asks to save it.
void CheckFileOnDisk(AppContext& ctx, DocumentView& view);

// Before a save to `path`: when it is the window's own file and another
// program changed it since the window read or wrote it, asks whether to
// overwrite it (No is the default). True when the save may go ahead.
bool MayOverwriteFile(AppContext& ctx, const DocumentView& view, const std::string& path);

}  // namespace quillane
