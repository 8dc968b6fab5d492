/*
 * Checks one page's links against the disk and builds the rows of its report. PageCheck reads the
 * page, records its size, time and title, extracts links with the PageLinkKinds rules and feeds
 * them to a PageChecker rule by rule. For each link the checker decides between remote, the page
 * itself, an existing file, a script or a missing target, appends one row and reports it through
 * the progress callback at once. Image sizes found on the way are summed into the result, so the
 * download time covers the page plus its pictures.
 */
#include "site/page_check.h"

#include <sys/stat.h>

#include <unordered_map>

#include "editor/text_encoding.h"
#include "site/link_extraction.h"
#include "site/link_kinds.h"
#include "site/link_target.h"
#include "site/page_reading.h"

namespace quillane {

namespace {

// The trailing '/' is kept because NormalizeLink treats its folder argument as a folder; a bare
// name gives "", so its links resolve as relative paths.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Titles are shown as text: a page in another encoding is read as the editor
// reads it.
std::string ShownTitle(std::string_view text) { return DecodeFileBytes(PageTitle(text)).utf8; }

class PageChecker {
public:
    // The checker keeps references to the page, site folder, progress and result, so it must not
    // outlive PageCheck's locals; only folder_ is its own copy.
    PageChecker(const std::string& page, const std::string& siteFolder, const CheckProgress& progress,
                PageCheckResult& result)
        : page_(page), folder_(FolderOf(page)), siteFolder_(siteFolder), progress_(progress), result_(result) {}

    void check(LinkKind kind, const std::string& link) {
        const bool image = IsImageKind(kind);
        // Remote links are not fetched; they are listed as unverified.
        if (IsRemoteLink(link)) return add(link, kStatusRemote, {}, CheckIcon::Unverified);
        const std::string part = LinkFilePart(link);
        // "#name", "?query" or nothing at all: the page itself, which names no picture.
        if (part.empty() && !image) return add(link, kStatusOk, result_.title, CheckIcon::Page);
        // An image link with an empty file part also reaches this point; it then skips the
        // existence test and normally ends as a missing image.
        const std::string path = NormalizeLink(part, folder_, siteFolder_);
        // !part.empty() keeps a bare fragment from counting the page's own folder as an existing
        // file.
        if (!part.empty() && LocalFileExists(path)) {
            if (image) {
                struct stat st {};
                // Only links of image kinds add their size; a file reached by an HREF with a
                // picture name is shown as an image but not counted.
                if (stat(path.c_str(), &st) == 0) result_.imageBytes += static_cast<std::uintmax_t>(st.st_size);
                return add(link, kStatusOk, kThirdColumnImage, CheckIcon::Image);
            }
            // This three-letter test is narrower than HasImageName: a linked "a.jpeg" falls
            // through to the page branch.
            if (HasImageNameForPage(path)) return add(link, kStatusOk, kThirdColumnImage, CheckIcon::Image);
            // Only "htm" and "html" targets have their title read; other existing files get an
            // empty third column.
            return add(link, kStatusOk, HasPageName(path) ? titleOf(path) : std::string(), CheckIcon::Page);
        }
        // Reached only when the resolved path is not a readable file: a link such as "x.cgi/extra"
        // is judged by whether "x.cgi" itself exists.
        if (auto script = ScriptFile(path)) {
            if (LocalFileExists(*script)) return add(link, kStatusScript, {}, CheckIcon::Unverified);
            return add(link, kStatusBrokenScript, {}, CheckIcon::BrokenScript);
        }
        if (image) return add(link, kStatusMissingImage, {}, CheckIcon::MissingImage);
        add(link, kStatusBrokenLink, {}, CheckIcon::BrokenLink);
    }

private:
    // A linked target counts as a picture by the last three letters only.
    static bool HasImageNameForPage(const std::string& path) {
        if (path.size() < 3) return false;
        std::string end = path.substr(path.size() - 3);
        for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return end == "jpg" || end == "gif";
    }

    // A page that cannot be read has no title here; the check goes on.
    const std::string& titleOf(const std::string& path) {
        auto it = titles_.find(path);
        if (it != titles_.end()) return it->second;
        PageText target = ReadCheckedPage(path);
        // Titles are cached per resolved path, so a page linked many times is read once, and a
        // failed read caches "" as well. The returned reference points into titles_, whose
        // elements keep their address when the map rehashes, and add copies it into the row.
        return titles_.emplace(path, target.ok() ? ShownTitle(target.text) : std::string()).first->second;
    }

    void add(const std::string& link, const char* status, std::string third, CheckIcon icon) {
        result_.rows.push_back({link, status, std::move(third), icon});
        // Each row is reported right after it is stored, so listeners see rows in the order they
        // are checked.
        if (progress_.row) progress_.row(result_.rows.back());
    }

    const std::string& page_;
    std::string folder_;
    const std::string& siteFolder_;
    const CheckProgress& progress_;
    PageCheckResult& result_;
    std::unordered_map<std::string, std::string> titles_;
};

}  // namespace

PageCheckResult PageCheck(const std::string& page, const std::string& siteFolder, const CheckProgress& progress) {
    PageCheckResult result;
    // The status is sent before reading, so it appears even for a page that then fails to read.
    if (progress.status) progress.status(page, kVerifyingLinks);
    PageText text = ReadCheckedPage(page);
    if (!text.ok()) {
        result.failure = text.message;
        return result;
    }
    result.fileSize = text.size;
    struct stat st {};
    // If stat fails, the time stays 0; the read itself has already succeeded.
    if (stat(page.c_str(), &st) == 0) result.modified = st.st_mtime;
    result.title = ShownTitle(text.text);

    PageChecker checker(page, siteFolder, progress, result);
    const auto kinds = PageLinkKinds();
    const auto links = ExtractLinks(text.text, kinds);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // BackgroundImage is the third rule, so the status switches to images once frame sources
        // and links are done.
        if (kinds[k].kind == LinkKind::BackgroundImage && progress.status) progress.status(page, kVerifyingImages);
        for (const std::string& link : links[k]) checker.check(kinds[k].kind, link);
    }
    // Uses the page's bytes on disk, not the shorter comment-free text, plus the summed image
    // sizes.
    result.downloadTimes = DownloadTimesFor(result.fileSize + result.imageBytes);
    return result;
}

}  // namespace quillane
