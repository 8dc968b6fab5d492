/*
 * Turns the two Check Links entries and the site manager command into site state and a shown site
 * manager. Each check entry fills ctx.site's current page, current folder and mode through
 * ShowCheckOf, then asks the shell to show the window, whose load acts on that state. A refusal
 * goes to the message box and leaves the state unchanged.
 */
#include "site/site_commands.h"

#include "context/app_context.h"
#include "context/command_table.h"
#include "platform/folder_path.h"
#include "site/link_target.h"

namespace quillane {

namespace {

// The folder of a saved path, keeping its final slash: "/site/a.htm" gives "/site/".
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The fields are set before the window is shown, so the mode already reads CheckLinks when the
// window loads.
void ShowCheckOf(AppContext& ctx, const std::string& page, const std::string& folder) {
    ctx.site.currentPage = page;
    ctx.site.currentFolder = folder;
    ctx.site.siteManagerMode = SiteManagerMode::CheckLinks;
    ctx.shell().showSiteManager();
}

}  // namespace

void CheckLinksOfDocument(AppContext& ctx, DocumentView& view) {
    // The caption of a new document only looks like a path: the check reads
    // the file the document was last saved to.
    const auto& path = view.document().path;
    if (!path || path->empty()) {
        ctx.messages().say(kSaveBeforeVerifying);
        return;
    }
    ShowCheckOf(ctx, *path, FolderOf(*path));
}

// Only a name with a page extension is accepted; WithTrailingSlash joins the folder and the name
// so they are separated by a single '/'.
void CheckLinksOfFile(AppContext& ctx, const std::string& folder, const std::string& name) {
    if (name.empty() || !HasPageName(name)) {
        ctx.messages().say(kCannotVerifyType);
        return;
    }
    const std::string withSlash = WithTrailingSlash(folder);
    ShowCheckOf(ctx, withSlash + name, withSlash);
}

void OpenSiteManager(AppContext& ctx) {
    ctx.site.siteManagerMode = SiteManagerMode::Manager;
    ctx.shell().showSiteManager();
}

void RegisterSiteCommands(CommandTable& table) {
    // The command's target window is used when one is given, otherwise the active document; with
    // neither, nothing happens.
    table.add("mnuVerifyLinks", [](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = target ? target : ctx.activeDocument()) CheckLinksOfDocument(ctx, *view);
    });
    table.add("mnuSiteTarrow", [](AppContext& ctx, DocumentView*) { OpenSiteManager(ctx); });
}

}  // namespace quillane
