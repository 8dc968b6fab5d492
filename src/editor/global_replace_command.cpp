/*
 * Turns the selected file names into full paths and runs a global replace on the editor's shared
 * search state. During the run the busy pointer is on and the editor's writingFiles flag is set,
 * and once it ends each changed file is offered for reload. The dialog's own progress callbacks
 * are passed through, with the busy pointer cleared just before its finished callback.
 */
#include "editor/global_replace_command.h"

#include "context/app_context.h"
#include "editor/changed_file_reload.h"
#include "platform/folder_path.h"

namespace quillane {

std::vector<std::string> SelectedFilePaths(const std::string& folder, const std::vector<std::string>& names) {
    const std::string prefix = WithTrailingSlash(folder);
    std::vector<std::string> paths;
    paths.reserve(names.size());
    // Each path is the prefix plus the name as given, one path per name in list order, so a
    // repeated name gives a repeated path.
    for (const std::string& name : names) paths.push_back(prefix + name);
    return paths;
}

GlobalReplaceResult GlobalReplaceCommand(AppContext& ctx, const GlobalReplaceRequest& request,
                                         const GlobalReplaceProgress& progress) {
    GlobalReplaceProgress steps = progress;
    // The lambda keeps its own copy of the dialog's finished callback. The pointer returns to
    // normal before that callback runs, and an empty callback is skipped.
    steps.finished = [&ctx, finished = progress.finished] {
        ctx.shell().setBusy(false);
        if (finished) finished();
    };
    ctx.shell().setBusy(true);
    // The run lets windows answer between files; the changes they may hear
    // of are its own, and OfferReloadOfChangedFiles asks about them.
    struct Writing {
        bool& flag;
        // The destructor clears the flag however the function is left, including when
        // GlobalReplace throws.
        ~Writing() { flag = false; }
    } writing{ctx.editor.writingFiles};
    writing.flag = true;
    GlobalReplaceResult result = GlobalReplace(ctx.editor.search, request, ctx.messages(), steps);
    // Cleared here as well so that OfferReloadOfChangedFiles runs with the flag already off.
    writing.flag = false;
    OfferReloadOfChangedFiles(ctx, result);
    return result;
}

}  // namespace quillane
