/*
 * Runs the folder and program dialogs behind the Settings page's browse buttons. Each returns
 * empty text when the user cancels.
 */
#include "app/preferences/preference_browsing.h"

#include <optional>

#include "context/app_context.h"
#include "editor/external_programs.h"

namespace quillane {

std::string BrowseForFolder(AppContext& ctx, const std::string& shownFolder) {
    // An empty box starts the dialog at the working folder held in the in-memory settings.
    const std::string start = shownFolder.empty() ? ctx.settings.WorkingDirectory : shownFolder;
    return ctx.platform.dialogs.chooseFolder("Choose Directory", start).value_or(std::string());
}

std::string BrowseForProgram(AppContext& ctx, const std::string& title) {
    FileDialogRequest request;
    request.title = title;
    request.filter = kProgramFilter;
    request.filterIndex = kProgramFilterIndex;
    // The request carries the shared program filter and its index, so the dialog opens on that
    // filter.
    std::optional<FileChoice> choice = ctx.platform.dialogs.openFile(request);
    return choice ? choice->path : std::string();
}

}  // namespace quillane
