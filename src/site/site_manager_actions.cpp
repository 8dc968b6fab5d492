/*
 * Holds the site manager's actions that need no widgets. They turn the folder and file list
 * selections into ctx.site's current folder and page, and refuse with a message when nothing is
 * selected. They also format the status labels and progress text, and hand pages to the browser,
 * the editor or the graphics program. The window passes in its list values. Every page action
 * selects its page first, so later menu commands act on the same file.
 */
#include "site/site_manager_actions.h"

#include <ctime>

#include "context/app_context.h"
#include "editor/external_programs.h"
#include "editor/file_commands.h"
#include "platform/folder_path.h"
#include "site/download_time.h"
#include "site/link_target.h"
#include "text/date_format.h"

namespace quillane {

// Folder "/site" and name "a.htm" give the current folder "/site/" and the current page
// "/site/a.htm".
void SelectPage(SiteState& site, const std::string& folder, const std::string& name) {
    site.currentFolder = WithTrailingSlash(folder);
    site.currentPage = site.currentFolder + name;
}

void SelectResultRow(SiteState& site, const std::string& folder, const std::string& link) {
    site.currentFolder = WithTrailingSlash(folder);
    // The file the checks looked for: a "#part" or "?query" names no file.
    site.currentPage = site.currentFolder + (IsRemoteLink(link) ? link : LinkFilePart(link));
}

// A false return tells the caller that no page was chosen; the current page then stays as it was.
bool PressOnFileList(AppContext& ctx, const std::string& folder, const std::string& name) {
    if (name.empty()) {
        ctx.messages().say(kSelectFileMessage);
        return false;
    }
    SelectPage(ctx.site, folder, name);
    return true;
}

void ViewSelectedWithBrowser(AppContext& ctx, const std::string& folder, const std::string& name) {
    if (name.empty()) {
        ctx.messages().say(kSelectFileMessage);
        return;
    }
    SelectPage(ctx.site, folder, name);
    OpenInBrowser(ctx, ctx.site.currentPage, kBrowserKey);
}

void BrowseCurrentPage(AppContext& ctx) { OpenInBrowser(ctx, ctx.site.currentPage, kBrowserKey); }

void OpenSelectedInEditor(AppContext& ctx, const std::string& folder, const std::string& name) {
    SelectPage(ctx.site, folder, name);
    OpenDocumentFile(ctx, ctx.site.currentPage);
}

void OpenGraphicsProgram(AppContext& ctx) { StartExternalProgram(ctx, ExternalProgram::GraphicsApplication); }

PageCheckLabels LabelsAfterPageCheck(const PageCheckResult& result) {
    PageCheckLabels labels;
    labels.operationCaption = kFileTitleCaption;
    labels.title = result.title;
    labels.size = SpacedNumber(result.fileSize) + " bytes";
    // local stays zeroed unless localtime_r succeeds, and a modified time of 0 leaves the date
    // label empty.
    std::tm local{};
    const std::time_t modified = result.modified;
    if (modified != 0 && localtime_r(&modified, &local)) {
        // struct tm counts years from 1900 and months from 0, hence the offsets: tm_mon 0 becomes
        // month 1.
        const DateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
        labels.date = FormatLongDate(t) + FormatTime(t);
    }
    labels.modem14k = result.downloadTimes.modem14k;
    labels.modem28k = result.downloadTimes.modem28k;
    return labels;
}

// Uses the title found by the last page check, which is empty until a page check has found one.
std::string SiteCheckCaption(const SiteState& site) {
    return std::string(kSiteManagerCaption) + " - " + site.lastPageTitle;
}

bool StartOfSiteCheck(AppContext& ctx, const std::string& folder, const std::string& name, SiteCheckStart& start) {
    // Without a main page the check would read the folder itself and write
    // its reports for nothing.
    if (name.empty()) {
        ctx.messages().say(kSelectMainPageMessage);
        return false;
    }
    start.mainFolder = WithTrailingSlash(folder);
    start.mainPage = start.mainFolder + name;
    return true;
}

// pagesFound grows while the check runs. For example, 12, 40 and 3 give "12 of 40 pages checked, 3
// errors"; exactly one error takes the singular.
std::string SiteCheckProgressText(std::size_t pagesDone, std::size_t pagesFound, std::size_t errors) {
    return std::to_string(pagesDone) + " of " + std::to_string(pagesFound) + " pages checked, " +
           std::to_string(errors) + (errors == 1 ? " error" : " errors");
}

// A stopped check gets a line in front, such as "The check was stopped after 5 of 9 pages.",
// followed by the usual closing message.
std::string SiteCheckEndMessage(const SiteCheckResult& result, const std::string& mainFolder) {
    std::string message = SiteCheckClosingMessage(result, mainFolder);
    if (result.stopped)
        message = "The check was stopped after " + std::to_string(result.pagesRead) + " of " +
                  std::to_string(result.pages) + " pages.\n\n" + message;
    return message;
}

}  // namespace quillane
