/*
 * Runs the site audit with the checks chosen in the window and turns its rows into OptionRows.
 * PageOptionRows audits one page, and SiteOptionRows audits every page followed from the main
 * page. Both build AuditOptions through AuditFor, call SiteAudit, and pass the result to Rows.
 * Rows keeps only the statuses of the chosen checks and fills each row's columns and the page a
 * click selects.
 */
#include "site/check_options.h"

#include "site/site_audit.h"

namespace quillane {

namespace {

bool Chosen(const SiteCheckOptions& options, const AuditRow& row) {
    // Only fragment, letter-case and HTML statuses can be chosen; every other status from the
    // audit is dropped.
    if (row.status == kStatusBrokenFragment) return options.fragments;
    if (row.status == kStatusWrongCase) return options.letterCase;
    if (row.status == kStatusHtmlError || row.status == kStatusHtmlWarning) return options.html;
    return false;
}

CheckIcon IconOf(const AuditRow& row) {
    // Broken on any server, or works here and may break there.
    return row.status == kStatusBrokenFragment || row.status == kStatusHtmlError ? CheckIcon::BrokenLink
                                                                                 : CheckIcon::Unverified;
}

std::string Place(const AuditRow& row) {
    // Unlike the report's place, this always names line and column, even when they are 0.
    return "line " + std::to_string(row.line) + ", column " + std::to_string(row.column);
}

// `site`: the third column names the page (as the folder + its name);
// otherwise it holds the HTML check's text.
std::vector<OptionRow> Rows(const SiteCheckOptions& options, const AuditResult& result, const std::string& folder,
                            bool site) {
    std::vector<OptionRow> rows;
    for (const AuditRow& r : result.rows) {
        if (!Chosen(options, r)) continue;
        const bool html = r.kind == "html";
        OptionRow out;
        out.row.status = r.status;
        out.row.icon = IconOf(r);
        if (html) {
            // In a site check, an HTML row puts place and message in the link column so the third
            // column can name the page; a page check keeps the message in the third column
            // instead.
            out.row.link = site ? Place(r) + ": " + r.message : Place(r);
            out.row.third = site ? folder + r.page : r.message;
            out.selects = r.page;
        } else {
            out.row.link = r.link;
            // A link's row leaves the third column empty in a page check.
            out.row.third = site ? folder + r.page : std::string();
            out.selects = r.link;
        }
        rows.push_back(std::move(out));
    }
    return rows;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // Keeps the trailing slash, so "docs/a/index.html" gives "docs/a/". A name without any slash
    // gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Always audits just the given page; the HTML check runs only when it was chosen.
AuditOptions AuditFor(const SiteCheckOptions& options, const std::string& page, const std::string& root) {
    AuditOptions audit;
    audit.paths = {page};
    audit.root = root;
    audit.html = options.html;
    return audit;
}

}  // namespace

std::vector<OptionRow> PageOptionRows(const SiteCheckOptions& options, const std::string& page,
                                      const std::string& siteFolder, const HtmlValidator* validator) {
    // If nothing is chosen, or the HTML check is chosen without a validator, there are no rows at
    // all, even for the other chosen checks.
    if (!options.any() || (options.html && !validator)) return {};
    const AuditResult result = SiteAudit(AuditFor(options, page, siteFolder), validator);
    return Rows(options, result, FolderOf(page), false);
}

std::vector<OptionRow> SiteOptionRows(const SiteCheckOptions& options, const std::string& mainPage,
                                      const std::string& mainFolder, const HtmlValidator* validator) {
    if (!options.any() || (options.html && !validator)) return {};
    AuditOptions audit = AuditFor(options, mainPage, mainFolder);
    // Follows links from the main page so that every page reached is audited, not the main page
    // alone.
    audit.followFromPage = true;
    const AuditResult result = SiteAudit(audit, validator);
    return Rows(options, result, FolderOf(mainPage), true);
}

}  // namespace quillane
