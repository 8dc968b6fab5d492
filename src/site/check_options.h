#pragma once
// The site manager's optional checks: fragments, letter case and the HTML
// check, taken from the command line's check (the same engine) and shown as
// rows of the result list.
#include <string>
#include <vector>

#include "platform/html_validator.h"
#include "site/check_rows.h"

namespace quillane {

// Chosen in the window; kept for the session only.
struct SiteCheckOptions {
    bool fragments = false;
    bool letterCase = false;
    bool html = false;
    bool any() const { return fragments || letterCase || html; }
    bool operator==(const SiteCheckOptions&) const = default;
};

// A row of the optional checks and the page a click on it selects, relative
// to the checked folder: the link for a link's row, the page checked for an
// HTML row.
struct OptionRow {
    CheckRow row;
    std::string selects;
    bool operator==(const OptionRow&) const = default;
};

// The rows of the chosen checks for one page; a link starting with "/" is
// looked for in siteFolder. The third column is left empty (a link's row) or
// holds the HTML check's text. `validator` is used only with options.html.
std::vector<OptionRow> PageOptionRows(const SiteCheckOptions& options, const std::string& page,
                                      const std::string& siteFolder, const HtmlValidator* validator);

// The rows of the chosen checks for every page reached from the main page
// (ending up in mainFolder, ending in '/'); the third column is the page
// holding each, as the site check writes it.
std::vector<OptionRow> SiteOptionRows(const SiteCheckOptions& options, const std::string& mainPage,
                                      const std::string& mainFolder, const HtmlValidator* validator);

}  // namespace quillane
