#pragma once
#include <string>
#include <string_view>

namespace quillane {

// Why the file system refused an operation; None when it was done.
enum class FileRefusal { None, Missing, NoPermission, InvalidName, DiskFull, SameFile, TargetExists, Failed };

struct FileOperationResult {
    FileRefusal refusal = FileRefusal::None;
    // Why, in words for the message ("the disk is full").
    std::string reason;
    bool ok() const { return refusal == FileRefusal::None; }
};

// Each operation is done whole or not at all: when it is refused both files
// are as they were and no temporary file is left. Without `overwrite` an
// existing target refuses the operation (TargetExists), also when it appears
// while the operation runs; with it, the target is replaced in one step. A
// file is never copied or moved onto itself (SameFile).

// Copies a regular file: its bytes go to a temporary file beside the target,
// reach the disk, and only then take the target's name. The copy keeps the
// source's permission bits.
FileOperationResult CopyFileTo(const std::string& source, const std::string& target, bool overwrite);
// Renames within one file system; across file systems the source is removed
// only after its copy is complete and on the disk.
FileOperationResult MoveFileTo(const std::string& source, const std::string& target, bool overwrite);
FileOperationResult RemoveFile(const std::string& path);

// A name a file may take within its folder: not empty, not "." or "..", no
// '/', at most 255 bytes.
bool IsValidFileName(std::string_view name);
// Both paths name one existing file (the same path, or links to one file).
bool IsSameFile(const std::string& a, const std::string& b);
bool FileExists(const std::string& path);

}  // namespace quillane
