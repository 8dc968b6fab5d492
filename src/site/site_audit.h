#pragma once
// The fuller check of the command line: the site check's engine (the same
// link extraction and link rules) with the wider link kinds, fragments,
// letter case, folder links, orphans and an HTML check, pages read and
// parsed on several threads with results in a fixed order.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/html_validator.h"

namespace quillane {

inline constexpr const char* kStatusWrongCase = "Wrong case";
inline constexpr const char* kStatusBrokenFragment = "Broken fragment";
inline constexpr const char* kStatusUnreadablePage = "Unreadable page";
inline constexpr const char* kStatusOrphan = "Orphan";
inline constexpr const char* kStatusHtmlError = "HTML error";
inline constexpr const char* kStatusHtmlWarning = "HTML warning";

struct AuditOptions {
    // Pages and folders, each checked in turn.
    std::vector<std::string> paths;
    // A folder: every page in it and its subfolders instead of the pages
    // reached from its index page.
    bool allPages = false;
    // The names a folder link ("docs/") and a checked folder resolve to.
    std::vector<std::string> indexNames{"index.html", "index.htm"};
    // Where links starting with "/" start; empty: the checked folder (or,
    // for a page, its folder).
    std::string root;
    // A page: its folder is the site, and its links are followed to the
    // site's other pages as from an index page.
    bool followFromPage = false;
    bool orphans = false;
    bool html = false;
    bool htmlErrorsOnly = false;
    // Remote links are listed (never fetched) instead of passed over.
    bool listRemote = false;
    // Threads reading pages; 0: one per core.
    unsigned jobs = 0;
};

// One line of the results.
struct AuditRow {
    std::string kind;     // a link kind ("link", "image", ...), "page", "orphan" or "html"
    std::string link;     // as the page writes it; the file for an orphan
    std::string page;     // the page holding it, relative to the checked folder
    std::size_t line = 0;  // from 1; 0 when there is no place
    std::size_t column = 0;
    std::string status;   // one of the status texts
    std::string message;  // what more there is to say (the HTML check's text, a reason)
    bool problem = true;  // false for a remote link that is only listed
    bool operator==(const AuditRow&) const = default;
};

struct AuditResult {
    std::vector<AuditRow> rows;
    std::vector<std::string> pages;  // every page checked, in order
    std::size_t links = 0;           // links looked at
    // A usage or I/O error that stopped the check (a path that is not
    // there, a folder without an index page); empty otherwise.
    std::string error;
    std::size_t problems() const;
};

struct AuditProgress {
    // Pages done and pages found so far, now and then.
    std::function<void(std::size_t done, std::size_t found)> pages;
};

// Checks every path of the options. `validator` is used only with
// options.html and may then not be null.
AuditResult SiteAudit(const AuditOptions& options, const HtmlValidator* validator, const AuditProgress& progress = {});

}  // namespace quillane
