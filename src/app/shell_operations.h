#pragma once
#include "context/app_context.h"

namespace quillane {

// The shell's operations that the editor asks for through the context:
// ApplyUserLevel and AddToRecentFiles. Every context the program makes gets
// these.
ShellOperations QuillaneShellOperations();

}  // namespace quillane
