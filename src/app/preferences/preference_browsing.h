#pragma once
#include <string>

namespace quillane {

struct AppContext;

// The browse buttons of the "Settings" page. Each gives the box's new text.

// The folder dialog ("Choose Directory"), starting at the box's folder (or
// the working folder when the box is empty): the chosen folder, or the empty
// text when the user cancels.
std::string BrowseForFolder(AppContext& ctx, const std::string& shownFolder);

// The program dialog with `title` ("Browse For Browser..." and the like):
// the chosen program's full path, or the empty text when the user cancels.
// An empty box is not stored, so a cancelled browse keeps the stored program.
std::string BrowseForProgram(AppContext& ctx, const std::string& title);

}  // namespace quillane
