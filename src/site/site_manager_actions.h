#pragma once
#include <string>

#include "site/page_check.h"
#include "site/site_check.h"

namespace quillane {

struct AppContext;
struct SiteState;

// What the site manager's lists, buttons and menus do, apart from the window.
// `folder` is the folder list's path (no trailing '/' except the root "/"),
// `name` the file list's selected name ("" when none is selected).

inline constexpr const char* kSiteManagerCaption = "Site Tarrow";
inline constexpr const char* kSelectFileMessage = "Select a file in order to view it with browser.";
inline constexpr const char* kSelectMainPageMessage = "Select the main page of the site in the file list.";
// The file list shows the pages only.
inline constexpr const char* kSitePagePattern = "*.html;*.htm";

// The current folder from the folder list and the current page in it: a root
// gets no second '/'.
void SelectPage(SiteState& site, const std::string& folder, const std::string& name);
// A row of the result list names a page by its link, in the current folder:
// the link as written, less a "#fragment" or "?query" (and %-escapes decoded)
// as the checks read it.
void SelectResultRow(SiteState& site, const std::string& folder, const std::string& link);

// A mouse button on the file list: with nothing selected the user is told to
// select a file and false comes back; else the page is selected.
bool PressOnFileList(AppContext& ctx, const std::string& folder, const std::string& name);

// SSCommand1: the selected page in the first browser.
void ViewSelectedWithBrowser(AppContext& ctx, const std::string& folder, const std::string& name);
// mnuBrowser: the current page as last selected, in the first browser.
void BrowseCurrentPage(AppContext& ctx);
// SSCommand27 and mnuOpenEditor: the selected page in a document window
// (with none selected the folder itself, which cannot be opened).
void OpenSelectedInEditor(AppContext& ctx, const std::string& folder, const std::string& name);
// mnuOpenGraphics: the graphics application, with no file.
void OpenGraphicsProgram(AppContext& ctx);

// The status frame's values after a page check.
struct PageCheckLabels {
    std::string operationCaption;  // Label2: "File Title:"
    std::string title;             // Label4
    std::string size;              // Label9: " 1234 bytes"
    std::string date;              // Label10
    std::string modem14k;          // Label12
    std::string modem28k;          // Label13
};
PageCheckLabels LabelsAfterPageCheck(const PageCheckResult& result);

// The page-count label while nothing is counted, and every value label
// before a check.
inline constexpr const char* kNoValue = "---";
inline constexpr const char* kFileOperationCaption = "File Operation:";
inline constexpr const char* kFileTitleCaption = "File Title:";

// The window's caption during a site check: "Site Tarrow - " and the title the
// last page check found.
std::string SiteCheckCaption(const SiteState& site);

// The main page and folder of a site check, from the lists; false (and the
// user told to select one) when no page is selected.
struct SiteCheckStart {
    std::string mainPage;
    std::string mainFolder;  // ending in '/'
};
bool StartOfSiteCheck(AppContext& ctx, const std::string& folder, const std::string& name, SiteCheckStart& start);

// The progress line while a site check runs: "12 of 40 pages checked, 3 errors".
std::string SiteCheckProgressText(std::size_t pagesDone, std::size_t pagesFound, std::size_t errors);

// The message at the end of a site check; a stopped check says how far it
// got before where its reports are.
std::string SiteCheckEndMessage(const SiteCheckResult& result, const std::string& mainFolder);

}  // namespace quillane
