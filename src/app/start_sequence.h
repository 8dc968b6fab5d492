#pragma once
#include <string>
#include <vector>

namespace quillane {

struct AppContext;

// The start sequence of the main window, once it exists: settings, placement,
// the start screen and the tip of the day, the first document "Untitled:1",
// the recent files, each command-line path opened in order, then the page
// wizard if the start screen asked for it.
void StartProgram(AppContext& ctx, const std::vector<std::string>& commandLine);

}  // namespace quillane
