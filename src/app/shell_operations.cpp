/*
 * Builds the ShellOperations table each context gets, whose two hooks forward straight to
 * ApplyUserLevel and AddToRecentFiles through captureless lambdas.
 */
#include "app/shell_operations.h"

#include "app/recent_files.h"
#include "app/user_levels.h"

namespace quillane {

ShellOperations QuillaneShellOperations() {
    return ShellOperations{
        .applyUserLevel = [](AppContext& ctx, DocumentView& view) { ApplyUserLevel(ctx, view); },
        .addToRecentFiles = [](AppContext& ctx, const std::string& path) { AddToRecentFiles(ctx, path); },
    };
}

}  // namespace quillane
