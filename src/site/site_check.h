#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "site/check_progress.h"
#include "site/check_rows.h"

namespace quillane {

inline constexpr const char* kLinkReportName = "LinkReport.txt";
inline constexpr const char* kBrokenLinksName = "BrokenLinks.txt";
inline constexpr const char* kOpeningForParsing = "Opening file for parsing...";
inline constexpr const char* kSiteCheckFinished = "Finished!";

struct SiteCheckResult {
    std::vector<CheckRow> rows;     // only the problems, third column the page holding each
    std::size_t errors = 0;         // broken links, broken scripts, missing images
    std::size_t pages = 0;          // pages found (the page-count label)
    std::size_t pagesRead = 0;      // pages done before the end or a stop
    bool stopped = false;
    std::string reportError;        // empty when both report files were written
};

// Checks a site from its main page: follows every local link to a page
// ("htm" or "html") in order of discovery, each page once, and lists every
// broken link, broken script and missing image. A link starting with "/"
// starts at mainFolder (ending in '/'), where "LinkReport.txt" (every link of
// every page) and "BrokenLinks.txt" (the broken ones) are written, lines
// ending in CR LF. A page that cannot be read or is over 64000 bytes gets one
// row and the site goes on without its links.
SiteCheckResult SiteCheck(const std::string& mainPage, const std::string& mainFolder,
                          const CheckProgress& progress = {});

// The status line at the end: " 3 Errors in Site".
std::string SiteErrorsText(std::size_t errors);

// The message at the end of a site check: where the reports are, or, when
// they could not be written, why.
std::string SiteCheckClosingMessage(const SiteCheckResult& result, const std::string& mainFolder);

}  // namespace quillane
