#pragma once
#include <string>
#include <vector>

#include "editor/global_replace.h"

namespace quillane {

struct AppContext;

// The files the Replace button works on: each selected name of the file
// list in the folder shown, in list order.
std::vector<std::string> SelectedFilePaths(const std::string& folder, const std::vector<std::string>& names);

// The global replace dialog's Replace button: the hourglass while the files
// are replaced (GlobalReplace, with the shared search state), the closing
// message, then the offer to reload each open window whose file was changed.
// `progress` is the dialog's: its `finished` runs once the files are on the
// disk, with the pointer back to normal.
GlobalReplaceResult GlobalReplaceCommand(AppContext& ctx, const GlobalReplaceRequest& request,
                                         const GlobalReplaceProgress& progress = {});

}  // namespace quillane
