/*
 * Walks a site breadth-first from its main page, checks every local link of every page, and writes
 * two report files as it goes. SiteCheck builds a SiteChecker around the caller's result and
 * progress callbacks. run lists the main page, opens both reports, then reads pages_ in order,
 * while checkPage and check append newly found pages to the end of that same list. Every link goes
 * into the link report; broken ones also go to the broken-links report, raise the error count and
 * become result rows, each handed to the progress callback as it is added. Pages are deduplicated
 * by path and by device and inode, and file existence is cached for the whole check.
 */
#include "site/site_check.h"

#include <sys/stat.h>

#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "site/download_time.h"
#include "site/link_extraction.h"
#include "site/link_kinds.h"
#include "site/link_target.h"
#include "site/page_reading.h"
#include "site/report_file.h"

namespace quillane {

namespace {

// Put before each link in both reports, so the links stand indented under the path line of their
// page.
constexpr std::string_view kReportIndent = "          ";

// The heading line written to the link report before each kind's links; a kind with no case here
// gets an empty line.
const char* KindHeading(LinkKind kind) {
    switch (kind) {
        case LinkKind::FrameSource: return "   Frame Source Links:";
        case LinkKind::Link: return "   Links:";
        case LinkKind::BackgroundImage: return "   Background Image:";
        case LinkKind::Image: return "   Images:";
        default: break;  // kinds the site check does not look for
    }
    return "";
}

// The status text sent to the progress status callback while one kind's links are being checked.
const char* KindOperation(LinkKind kind) {
    switch (kind) {
        case LinkKind::FrameSource: return "Extracting Frame source links...";
        case LinkKind::Link: return "Extracting local links...";
        case LinkKind::BackgroundImage: return "Extracting background image filenames...";
        case LinkKind::Image: return "Extracting image filenames...";
        default: break;
    }
    return "";
}

// The folder part of a path, keeping its final slash: "docs/a/page.htm" gives "docs/a/", and a
// path with no slash gives the empty string.
std::string FolderOf(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// A page of the list and how it was found, for the row of a page that
// cannot be read.
struct ListedPage {
    std::string path;
    std::string link;        // as the first page linking to it wrote it
    std::size_t foundOn = 0; // index of that page
};

// Holds the state of one check. It keeps references to the caller's folder, progress and result,
// so it must not outlive the call to SiteCheck.
class SiteChecker {
public:
    SiteChecker(const std::string& mainFolder, const CheckProgress& progress, SiteCheckResult& result)
        : mainFolder_(mainFolder), progress_(progress), result_(result) {}

    // The main page is listed as found on itself (index 0), so if it cannot be read, its row names
    // its own path in the third column.
    void run(const std::string& mainPage) {
        // Written the way links are resolved, so that a link back to it finds it listed.
        const std::string main = mainPage.starts_with('/') ? NormalizeLink(mainPage, "/", "/") : mainPage;
        listPage(main, mainPage, 0);
        // A report that cannot be created does not stop the check; only reportError records it,
        // and the error of the first failing file wins.
        if (!linkReport_.create(mainFolder_ + kLinkReportName) || !brokenLinks_.create(mainFolder_ + kBrokenLinksName))
            result_.reportError = !linkReport_.error().empty() ? linkReport_.error() : brokenLinks_.error();
        // Each report opens with one blank line; after that, each page adds two blank lines and
        // its own path.
        linkReport_.line({});
        brokenLinks_.line({});
        // pages_.size() is read again on every pass, so pages that checkPage appends are checked
        // in this same loop, in discovery order. The loop ends once no new page turns up.
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            // A stop is looked for before each page, never during one. pagesRead then counts only
            // finished pages, while pages still counts every listed page.
            if (progress_.stopRequested && progress_.stopRequested()) {
                result_.stopped = true;
                break;
            }
            checkPage(i);
            result_.pagesRead = i + 1;
            if (progress_.pages) progress_.pages(i + 1, pages_.size(), result_.errors);
        }
        result_.pages = pages_.size();
        // Both files are closed before either result is tested, so a failure to close the first
        // still lets the second be closed.
        const bool linkReportOk = linkReport_.close();
        const bool brokenLinksOk = brokenLinks_.close();
        // An error from creating a report is kept in preference to one from closing it.
        if (result_.reportError.empty() && !(linkReportOk && brokenLinksOk))
            result_.reportError = !linkReport_.error().empty() ? linkReport_.error() : brokenLinks_.error();
    }

private:
    void status(const std::string& page, const char* operation) {
        if (progress_.status) progress_.status(page, operation);
    }

    // Reads one page and writes its header into both reports, then extracts its links kind by kind
    // and checks each one. A page that cannot be read gets one row naming the link that led to it.
    void checkPage(std::size_t index) {
        // The list may grow while this page is read: its entry is copied.
        const std::string page = pages_[index].path;
        status(page, kOpeningForParsing);
        PageText text = ReadCheckedPage(page);
        linkReport_.line({});
        linkReport_.line({});
        linkReport_.line(page);
        brokenLinks_.line({});
        brokenLinks_.line({});
        brokenLinks_.line(page);
        if (!text.ok()) {
            const ListedPage& listed = pages_[index];
            const bool tooLarge = text.status == PageReadStatus::TooLarge;
            // The row gives the link as the finding page wrote it and that page's path. add does
            // not count it in result_.errors.
            add({listed.link, tooLarge ? kStatusPageTooLarge : kStatusPageUnreadable, pages_[listed.foundOn].path,
                 CheckIcon::NotChecked});
        }
        const std::string folder = FolderOf(page);
        // kinds and links line up by index: links[k] holds the links of kinds[k].
        const auto kinds = PageLinkKinds();
        const auto links = ExtractLinks(text.text, kinds);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            linkReport_.line({});
            linkReport_.line(KindHeading(kinds[k].kind));
            status(page, KindOperation(kinds[k].kind));
            for (const std::string& link : links[k]) check(kinds[k].kind, link, page, folder, index);
        }
    }

    // Decides one link. Every link is written to the link report and remote ones stop there. Local
    // ones are resolved against the page's folder, or against mainFolder_ for a leading '/', and
    // then tested for existence.
    void check(LinkKind kind, const std::string& link, const std::string& page, const std::string& folder,
               std::size_t pageIndex) {
        // line_ is a reused buffer: broken() writes this same indented text to the broken-links
        // report, so it must be set before any call to broken.
        line_.assign(kReportIndent);
        line_ += link;
        linkReport_.line(line_);
        if (IsRemoteLink(link)) return;
        const std::string part = LinkFilePart(link);
        // A link counts as an image either by the tag kind it came from or by its file name. A
        // plain link to a picture is therefore checked as an image and is never listed as a page.
        const bool image = IsImageKind(kind) || HasImageName(part);
        // "#name" or "?query" alone: the page itself.
        if (part.empty() && !image) return;
        const std::string path = NormalizeLink(part, folder, mainFolder_);
        // Script files are checked at the path ScriptFile derives, not at the link's own path.
        if (auto script = ScriptFile(path)) {
            if (!exists(*script)) broken(link, kStatusBrokenScript, page, CheckIcon::BrokenScript);
            return;
        }
        if (image) {
            // An image link with no file part, such as "#x" in an image tag, is reported as
            // missing rather than skipped.
            if (part.empty() || !exists(path)) broken(link, kStatusMissingImage, page, CheckIcon::MissingImage);
            return;
        }
        if (!exists(path)) return broken(link, kStatusBrokenLink, page, CheckIcon::BrokenLink);
        // Only existing files with a page name are followed; any other existing file ends here.
        if (HasPageName(path)) listPage(path, link, pageIndex);
    }

    // Counts the error, writes the indented link held in line_ to the broken-links report, and
    // adds the row.
    void broken(const std::string& link, const char* status, const std::string& page, CheckIcon icon) {
        brokenLinks_.line(line_);
        ++result_.errors;
        add({link, status, page, icon});
    }

    // Each row reaches the progress callback as soon as it is added, so a window can show rows
    // while the check runs.
    void add(CheckRow row) {
        result_.rows.push_back(std::move(row));
        if (progress_.row) progress_.row(result_.rows.back());
    }

    // Appends a page to the end of the check at most once. A path already seen is dropped before
    // stat is called, and a path that stat cannot read is still listed, deduplicated by name only.
    void listPage(const std::string& path, const std::string& link, std::size_t foundOn) {
        if (!listed_.insert(path).second) return;
        // The same file under another name (a folder linked into itself)
        // is read once: a loop of links through it ends.
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && !files_.insert({st.st_dev, st.st_ino}).second) return;
        pages_.push_back({path, link, foundOn});
    }

    // Mixes device and inode into one hash. Equal pairs always hash equal, which is all the set
    // needs.
    struct FileIdHash {
        std::size_t operator()(const std::pair<dev_t, ino_t>& id) const {
            return std::hash<ino_t>()(id.second) ^ (std::hash<dev_t>()(id.first) << 1);
        }
    };

    // Each file is looked for once per check.
    bool exists(const std::string& path) {
        // Missing files are cached as well, so a broken link repeated across many pages costs one
        // lookup.
        auto it = known_.find(path);
        if (it != known_.end()) return it->second;
        const bool there = LocalFileExists(path);
        known_.emplace(path, there);
        return there;
    }

    const std::string& mainFolder_;
    const CheckProgress& progress_;
    SiteCheckResult& result_;
    // Pages are only appended and read by index while the loop runs.
    std::deque<ListedPage> pages_;
    std::unordered_set<std::string> listed_;
    // Device and inode of each listed file that stat could read.
    std::unordered_set<std::pair<dev_t, ino_t>, FileIdHash> files_;
    // Maps a path to whether it exists; filled only by exists().
    std::unordered_map<std::string, bool> known_;
    ReportFile linkReport_;
    ReportFile brokenLinks_;
    std::string line_;
};

}  // namespace

// The Finished status is sent after every run, whether it was stopped or not.
SiteCheckResult SiteCheck(const std::string& mainPage, const std::string& mainFolder, const CheckProgress& progress) {
    SiteCheckResult result;
    SiteChecker(mainFolder, progress, result).run(mainPage);
    if (progress.status) progress.status(mainPage, kSiteCheckFinished);
    return result;
}

// The count is written by SpacedNumber, the same helper that writes the page-count label.
std::string SiteErrorsText(std::size_t errors) { return SpacedNumber(errors) + " Errors in Site"; }

// With no report error, names both report files by the same names that kLinkReportName and
// kBrokenLinksName hold.
std::string SiteCheckClosingMessage(const SiteCheckResult& result, const std::string& mainFolder) {
    if (!result.reportError.empty())
        return "Web site analysis is complete, but the report files could not be written in the Web site's main "
               "directory (" + mainFolder + "):\n" + result.reportError;
    return "Web site analysis is complete.  Refer to the following files\n in the Web site's main directory (" +
           mainFolder + ")\nfor more information:\n\n-   BrokenLinks.txt\n-   LinkReport.txt";
}

}  // namespace quillane
