/*
 * Checks sites for broken links, fragments, letter case, orphans and HTML messages. For each path
 * the Auditor picks seed pages and crawls them: PageAnalyser reads and classifies a batch of pages
 * on worker threads while the calling thread takes in the batch before, listing followed pages,
 * storing ids and rows and deferring fragments whose page is not read yet. Deferred fragments are
 * settled next, then orphans are found by file identity. Rows are sorted by page order, line and
 * column, so the output is the same whatever the thread timing.
 */
#include "site/site_audit.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "editor/file_bytes.h"
#include "site/case_lookup.h"
#include "site/check_rows.h"
#include "site/link_extraction.h"
#include "site/link_kinds.h"
#include "site/link_target.h"
#include "site/text_position.h"
#include "text/no_case.h"

namespace quillane {

namespace {

// Pages read and parsed together before their links are taken in, in order.
constexpr std::size_t kBatchPages = 512;

// Identifies a file by device and inode, so a page reached under two names, through a symbolic
// link or a folder linked into itself, counts as one file.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

struct FileIdHash {
    std::size_t operator()(const FileId& id) const {
        return std::hash<ino_t>()(id.ino) ^ (std::hash<dev_t>()(id.dev) << 1);
    }
};

// stat follows symbolic links, so the id is that of the file linked to; the result is nullopt when
// stat fails, and out, when given, receives the whole stat result.
std::optional<FileId> IdOf(const std::string& path, struct stat* out = nullptr) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    if (out) *out = st;
    return FileId{st.st_dev, st.st_ino};
}

// Keeps everything up to and including the last slash: "a/b/c.html" gives "a/b/", and a path
// without a slash gives the empty string.
std::string FolderOf(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// Makes the path absolute against the working directory and removes "." and ".." lexically, so
// "site/./x/../index.html" becomes the working directory plus "site/index.html"; on an error the
// path comes back as given.
std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    std::string out = std::filesystem::absolute(path, ec).lexically_normal().string();
    return ec ? path : out;
}

std::string AsFolder(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && SameNoCase(s.substr(s.size() - suffix.size()), suffix);
}

// Pictures, for the orphans: more names than the checks' image rule knows.
bool HasPictureName(std::string_view path) {
    for (std::string_view ext : {".gif", ".jpg", ".jpeg", ".png", ".svg", ".webp", ".ico", ".bmp", ".avif"})
        if (EndsWithNoCase(path, ext)) return true;
    return false;
}

// Decodes each "%" followed by two hex digits, in either letter case, into that byte, so "a%20b"
// gives "a b"; a "%" without two hex digits after it, as at the end of "a%2", is copied as it is.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A site being checked: the folder it is in, where "/" links start, and
// whether links are followed to its other pages.
struct Site {
    std::string folder;  // ending in '/'
    std::string root;    // ending in '/'
    bool follow = true;
    // Shows a path relative to the checked folder: with folder "/w/site/" the page
    // "/w/site/a/b.html" is shown as "a/b.html", and a path outside the folder is shown whole.
    std::string display(const std::string& path) const {
        return path.starts_with(folder) ? path.substr(folder.size()) : path;
    }
};

enum class Verdict { Ok, Remote, BrokenLink, MissingImage, BrokenScript, WrongCase };

// What became of one link of a page.
struct LinkOutcome {
    LinkKind kind = LinkKind::Link;
    std::string link;
    std::size_t line = 0;
    std::size_t column = 0;
    Verdict verdict = Verdict::Ok;
    std::string message;
    std::string target;    // the file it names, when there is one
    std::string fragment;  // to be looked for in the target, when not empty
    std::optional<FileId> id;
    bool follow = false;   // a page of the site to check in turn
};

struct PageAnalysis {
    bool read = false;
    std::string readError;
    std::vector<LinkOutcome> links;
    std::vector<std::string> ids;  // sorted
    std::vector<HtmlMessage> html;
};

// Sorting and removing duplicates lets hasFragment use binary_search on the result.
std::vector<std::string> SortedIds(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Everything about one page that needs no other page: done on any thread.
class PageAnalyser {
public:
    PageAnalyser(const Site& site, const AuditOptions& options, const HtmlValidator* validator)
        : site_(site), options_(options), validator_(validator) {}
    PageAnalyser(const PageAnalyser&) = delete;

    // Reads the page, scans it for links and ids with comments skipped, turns each link's byte
    // offset into a line and column, and classifies the link. An unreadable page yields read false
    // and the reader's error, with no links.
    PageAnalysis analyse(const std::string& page) const {
        PageAnalysis a;
        // No size limit: the text is read as bytes, whatever they are.
        FileReadResult file = ReadFileBytes(page, std::numeric_limits<std::size_t>::max());
        if (!file.ok()) {
            a.readError = file.error;
            return a;
        }
        a.read = true;
        const auto rules = WideLinkKinds();
        LinkScan scan = ScanLinks(file.bytes, rules, {.skipComments = true, .collectIds = true});
        a.ids = SortedIds(std::move(scan.ids));
        TextPositions positions(file.bytes);
        const std::string folder = FolderOf(page);
        a.links.reserve(scan.links.size());
        for (FoundLink& found : scan.links) {
            LinkOutcome o;
            o.kind = rules[found.rule].kind;
            const auto at = positions.at(found.offset);
            o.line = at.line;
            o.column = at.column;
            o.link = std::move(found.link);
            classify(o, page, folder);
            a.links.push_back(std::move(o));
        }
        // The HTML check runs only when asked for and a validator is given; with htmlErrorsOnly
        // every message not at Error level is dropped.
        if (options_.html && validator_) {
            a.html = validator_->validate(file.bytes);
            if (options_.htmlErrorsOnly)
                std::erase_if(a.html, [](const HtmlMessage& m) { return m.level != HtmlMessageLevel::Error; });
        }
        return a;
    }

private:
    // Sets a link's verdict and, for a local file, its target, identity, fragment and whether to
    // follow it. Checks run in this order: remote, empty file part, script, existing path (a
    // folder resolved through indexNames), a path existing under other letter case, and last
    // broken link or missing image.
    void classify(LinkOutcome& o, const std::string& page, const std::string& folder) const {
        if (IsRemoteLink(o.link)) {
            o.verdict = Verdict::Remote;
            return;
        }
        const std::string part = LinkFilePart(o.link);
        const auto hash = o.link.find('#');
        // The fragment is everything after the first "#", percent-decoded, so "#a%20b" is looked
        // for as the id "a b".
        const std::string fragment = hash == std::string::npos ? std::string() : PercentDecoded(o.link.substr(hash + 1));
        const bool image = IsImageKind(o.kind) || HasImageName(part);
        if (part.empty()) {
            // An image with no file part, such as an empty src or one that is only "#x", is
            // missing rather than pointing at the page.
            if (image) {
                o.verdict = Verdict::MissingImage;
                return;
            }
            // "#name" or "?query" alone: the page itself.
            o.target = page;
            o.fragment = fragment;
            return;
        }
        std::string path = NormalizeLink(part, folder, site_.root);
        // When ScriptFile yields a file for the path, only whether that file exists decides, and
        // the link gets no target, fragment or follow.
        if (auto script = ScriptFile(path)) {
            o.verdict = LocalFileExists(*script) ? Verdict::Ok : Verdict::BrokenScript;
            return;
        }
        struct stat st {};
        if (stat(path.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) {
                // A folder link names the folder's index page.
                const std::string dir = AsFolder(path);
                bool found = false;
                for (const std::string& name : options_.indexNames) {
                    struct stat index {};
                    if (stat((dir + name).c_str(), &index) == 0 && !S_ISDIR(index.st_mode)) {
                        path = dir + name;
                        st = index;
                        found = true;
                        break;
                    }
                }
                if (!found) {
                    o.verdict = image ? Verdict::MissingImage : Verdict::BrokenLink;
                    o.message = "folder without an index page";
                    return;
                }
            }
            o.target = path;
            o.id = FileId{st.st_dev, st.st_ino};
            // Only page files inside the site folder, reached by a plain link or a frame source,
            // are followed, and only when the site follows links; a fragment is kept only when the
            // target is a page.
            const bool page = HasPageName(path);
            o.follow = site_.follow && page && !image && path.starts_with(site_.folder) &&
                       (o.kind == LinkKind::Link || o.kind == LinkKind::FrameSource);
            if (page) o.fragment = fragment;
            return;
        }
        // A path missing as written but present under other letter case becomes a WrongCase row
        // naming the real file; its identity still counts as linked for the orphans.
        if (auto other = otherCase_.find(path)) {
            o.verdict = Verdict::WrongCase;
            o.message = "the file is " + site_.display(*other);
            o.id = IdOf(*other);
            return;
        }
        o.verdict = image ? Verdict::MissingImage : Verdict::BrokenLink;
    }

    const Site& site_;
    const AuditOptions& options_;
    const HtmlValidator* validator_;
    mutable CaseLookup otherCase_;  // shared by the threads; it locks
};

// Every page and picture in a folder and its subfolders (symbolic links to
// folders are not entered), sorted by path.
std::vector<std::string> FilesUnder(const std::string& folder, bool (*wanted)(std::string_view)) {
    namespace fs = std::filesystem;
    // An error stops the walk quietly and keeps what was found, and entries whose type cannot be
    // read are skipped. Sorting gives a fixed order whatever order the file system returns.
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string path = it->path().string();
        if (wanted(path)) files.push_back(std::move(path));
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool IsPageFile(std::string_view path) { return HasPageName(path); }
bool IsPageOrPicture(std::string_view path) { return HasPageName(path) || HasPictureName(path); }

class Auditor {
public:
    Auditor(const AuditOptions& options, const HtmlValidator* validator, const AuditProgress& progress,
            AuditResult& result)
        : options_(options), validator_(validator), progress_(progress), result_(result) {
        // jobs 0 means one thread per core; hardware_concurrency may return 0, so at least one
        // thread is used.
        jobs_ = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    }

    // Checks the paths in turn and stops at the first that fails, returning before any rows are
    // moved, so result_.error is set and result_.rows stays empty.
    void run() {
        for (const std::string& path : options_.paths)
            if (!checkPath(path)) return;
        // The stable sort keeps rows that share page, line and column in the order they were
        // added, so a page's link rows come before its HTML rows at the same place, and orphan
        // rows come after every page of their path.
        std::stable_sort(rows_.begin(), rows_.end(), [](const Keyed& a, const Keyed& b) {
            return std::tie(a.page, a.row.line, a.row.column) < std::tie(b.page, b.row.line, b.row.column);
        });
        result_.rows.reserve(rows_.size());
        for (Keyed& k : rows_) result_.rows.push_back(std::move(k.row));
    }

private:
    struct Keyed {
        std::size_t page = 0;  // order of the page
        AuditRow row;
    };
    // A "#fragment" link whose page is not read yet: only what its row
    // needs, should the fragment be missing.
    struct FragmentCheck {
        std::string target;
        std::string fragment;
        std::string link;
        std::size_t page = 0;  // order of the page holding the link
        std::size_t line = 0;
        std::size_t column = 0;
        LinkKind kind = LinkKind::Link;
    };

    bool fail(std::string reason) {
        result_.error = std::move(reason);
        return false;
    }

    // Works out the site and its seeds: for a folder, every page under it with allPages, else its
    // first existing index page; for a page, the page alone, with its folder as the site,
    // following links only with followFromPage.
    bool checkPath(const std::string& argument) {
        struct stat st {};
        if (stat(argument.c_str(), &st) != 0) return fail("cannot read " + argument + ": " + std::strerror(errno));
        Site site;
        std::vector<std::string> seeds;
        const bool folder = S_ISDIR(st.st_mode);
        if (folder) {
            site.folder = AsFolder(AbsolutePath(argument));
            if (options_.allPages) {
                seeds = FilesUnder(site.folder, IsPageFile);
            } else {
                for (const std::string& name : options_.indexNames) {
                    struct stat index {};
                    if (stat((site.folder + name).c_str(), &index) == 0 && !S_ISDIR(index.st_mode)) {
                        seeds.push_back(site.folder + name);
                        break;
                    }
                }
                if (seeds.empty()) return fail("no index page in " + argument + " (use --all or --index)");
            }
        } else {
            const std::string page = AbsolutePath(argument);
            site.folder = FolderOf(page);
            site.follow = options_.followFromPage;
            seeds.push_back(page);
        }
        site.root = options_.root.empty() ? site.folder : AsFolder(AbsolutePath(options_.root));
        // Entries count as reached without a link for the orphan check: every seed, or with
        // allPages only the index pages at the top of the folder, since every page is a seed then.
        std::unordered_set<FileId, FileIdHash> entries;
        for (const std::string& seed : seeds)
            if (!options_.allPages || isIndexPage(seed, site.folder))
                if (auto id = IdOf(seed)) entries.insert(*id);
        crawl(site, seeds);
        checkFragments(site);
        if (folder && options_.orphans) findOrphans(site, entries);
        return true;
    }

    bool isIndexPage(const std::string& path, const std::string& folder) const {
        for (const std::string& name : options_.indexNames)
            if (path == folder + name) return true;
        return false;
    }

    // Lists each page once per path string and once per file identity, and reads pages in batches.
    // Each loop gets the running batch, starts the next one from the pages listed so far, then
    // takes in what it got, which may list more pages. With 600 seeds, pages 512 to 599 are read
    // while 0 to 511 are taken in.
    void crawl(const Site& site, const std::vector<std::string>& seeds) {
        std::vector<std::string> pages;
        std::unordered_set<std::string> listed;
        std::unordered_set<FileId, FileIdHash> listedFiles;
        // `id`: the file's, when the thread that found the link has it.
        auto list = [&](const std::string& path, std::optional<FileId> id) {
            if (!listed.insert(path).second) return;
            // The same file under another name (a folder linked into itself)
            // is read once: a loop of links through it ends.
            if (!id) id = IdOf(path);
            if (id && !listedFiles.insert(*id).second) return;
            pages.push_back(path);
        };
        for (const std::string& seed : seeds) list(seed, std::nullopt);
        const PageAnalyser analyser(site, options_, validator_);
        // The pages listed but not yet read are read while the links of the
        // batch before are taken in; the results are taken in page order,
        // so the timing changes nothing.
        std::size_t next = 0;  // the first page not yet taken in
        std::size_t ahead = 0; // the first page not yet handed to the threads
        std::future<std::vector<PageAnalysis>> running;
        auto start = [&] {
            const std::size_t end = std::min(pages.size(), ahead + kBatchPages);
            // The batch copies its paths because take pushes onto pages while the thread runs,
            // which could move the vector's strings.
            std::vector<std::string> batch(pages.begin() + static_cast<std::ptrdiff_t>(ahead),
                                           pages.begin() + static_cast<std::ptrdiff_t>(end));
            ahead = end;
            running = std::async(std::launch::async, [this, &analyser, batch = std::move(batch)] {
                return analyseAll(analyser, batch);
            });
        };
        while (next < pages.size()) {
            // The future is empty at the start and after a get that started nothing because every
            // listed page was already handed out; pages listed since by take are started here.
            if (!running.valid()) start();
            const std::size_t first = next;
            std::vector<PageAnalysis> batch = running.get();
            if (ahead < pages.size()) start();
            for (std::size_t k = 0; k < batch.size(); ++k) take(site, pages[first + k], batch[k], list);
            next = first + batch.size();
            if (progress_.pages) progress_.pages(next, pages.size());
        }
    }

    // Reads and parses the pages on the threads; each result lands in its
    // own place, so the order is the pages' whatever the timing.
    std::vector<PageAnalysis> analyseAll(const PageAnalyser& analyser, const std::vector<std::string>& pages) const {
        // Each worker takes the next index from the atomic cursor, so every page is analysed once
        // and its result lands at its own index. The caller works too: with jobs 8 and a batch of
        // 3, two threads are started and the caller is the third.
        std::vector<PageAnalysis> out(pages.size());
        const std::size_t threads = std::min<std::size_t>(jobs_, out.size());
        std::atomic<std::size_t> cursor{0};
        auto work = [&] {
            for (std::size_t k; (k = cursor.fetch_add(1)) < out.size();) out[k] = analyser.analyse(pages[k]);
        };
        if (threads <= 1) {
            work();
            return out;
        }
        std::vector<std::thread> workers;
        workers.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
        work();
        for (std::thread& w : workers) w.join();
        return out;
    }

    template <typename List>
    void take(const Site& site, const std::string& page, PageAnalysis& a, List& list) {
        // The order counts pages as they are taken in and is the row's first sort key; an
        // unreadable page gets one "page" row and is remembered, so fragments pointing at it add
        // nothing.
        const std::size_t order = pageOrder_++;
        const std::string shown = site.display(page);
        result_.pages.push_back(shown);
        if (!a.read) {
            add(order, {"page", "", shown, 0, 0, kStatusUnreadablePage, a.readError});
            unreadable_.insert(page);
            return;
        }
        ids_[page] = std::move(a.ids);
        for (LinkOutcome& o : a.links) {
            ++result_.links;
            // What is linked matters only for the orphans.
            if (o.id && options_.orphans) linked_.insert(*o.id);
            auto row = [&](const char* status, bool problem = true) {
                add(order, {std::string(LinkKindName(o.kind)), std::move(o.link), shown, o.line, o.column, status,
                            std::move(o.message), problem});
            };
            switch (o.verdict) {
                case Verdict::Remote:
                    if (options_.listRemote) row(kStatusRemote, false);
                    break;
                case Verdict::Ok:
                    // A followed page is handed to the crawl's list with its identity, so a file
                    // already listed under any name is not read twice.
                    if (o.follow) list(o.target, o.id);
                    if (!o.fragment.empty())
                        checkFragment({std::move(o.target), std::move(o.fragment), std::move(o.link), order, o.line,
                                       o.column, o.kind});
                    break;
                case Verdict::BrokenLink: row(kStatusBrokenLink); break;
                case Verdict::MissingImage: row(kStatusMissingImage); break;
                case Verdict::BrokenScript: row(kStatusBrokenScript); break;
                case Verdict::WrongCase: row(kStatusWrongCase); break;
            }
        }
        for (HtmlMessage& m : a.html) {
            const bool error = m.level == HtmlMessageLevel::Error;
            add(order, {"html", "", shown, static_cast<std::size_t>(std::max(m.line, 0)),
                        static_cast<std::size_t>(std::max(m.column, 0)), error ? kStatusHtmlError : kStatusHtmlWarning,
                        std::move(m.text)});
        }
    }

    void add(std::size_t order, AuditRow row) { rows_.push_back({order, std::move(row)}); }

    // Whether a page's ids hold a fragment; none when the page is not read.
    std::optional<bool> hasFragment(const std::string& target, const std::string& fragment) const {
        // A target absent from ids_ has not been read yet, and nullopt makes the caller defer the
        // check or read the page.
        auto it = ids_.find(target);
        if (it == ids_.end()) return std::nullopt;
        // "#top" is the top of a page that has no such element.
        return std::binary_search(it->second.begin(), it->second.end(), fragment) || SameNoCase(fragment, "top");
    }

    void brokenFragment(const FragmentCheck& check) {
        add(check.page, {std::string(LinkKindName(check.kind)), check.link, result_.pages[check.page], check.line,
                         check.column, kStatusBrokenFragment,
                         "no element with id or name \"" + check.fragment + "\""});
    }

    // Looked for at once when the page it names is read; else once every
    // page is read (it may come later).
    void checkFragment(FragmentCheck check) {
        // A target already known to be unreadable adds no fragment row.
        if (unreadable_.contains(check.target)) return;
        if (auto found = hasFragment(check.target, check.fragment)) {
            if (!*found) brokenFragment(check);
            return;
        }
        fragments_.push_back(std::move(check));
    }

    // The fragments left: a page that was not checked is read for them.
    void checkFragments(const Site&) {
        // Targets not crawled, such as pages outside the site folder, are read here only for their
        // ids, with no link rules. A target that cannot be read is marked unreadable and adds no
        // row, and stored ids serve later checks of the same target.
        for (FragmentCheck& check : fragments_) {
            if (unreadable_.contains(check.target)) continue;
            auto found = hasFragment(check.target, check.fragment);
            if (!found) {
                FileReadResult file = ReadFileBytes(check.target, std::numeric_limits<std::size_t>::max());
                if (!file.ok()) {
                    unreadable_.insert(check.target);
                    continue;
                }
                std::vector<std::string> ids = ScanLinks(file.bytes, {}, {.skipComments = true, .collectIds = true}).ids;
                ids_.emplace(check.target, SortedIds(std::move(ids)));
                found = hasFragment(check.target, check.fragment);
            }
            if (!*found) brokenFragment(check);
        }
        fragments_.clear();
    }

    // Lists every page and picture under the site folder that is not an entry and whose identity
    // no link of any path checked so far reached. All its rows share one order, taken after the
    // crawl's pages.
    void findOrphans(const Site& site, const std::unordered_set<FileId, FileIdHash>& entries) {
        const std::size_t order = pageOrder_++;
        for (const std::string& file : FilesUnder(site.folder, IsPageOrPicture)) {
            auto id = IdOf(file);
            if (!id || linked_.contains(*id) || entries.contains(*id)) continue;
            const std::string shown = site.display(file);
            add(order, {"orphan", shown, shown, 0, 0, kStatusOrphan, "nothing links to it"});
        }
    }

    const AuditOptions& options_;
    const HtmlValidator* validator_;
    const AuditProgress& progress_;
    AuditResult& result_;
    unsigned jobs_ = 1;
    std::size_t pageOrder_ = 0;
    std::vector<Keyed> rows_;
    std::vector<FragmentCheck> fragments_;
    std::unordered_map<std::string, std::vector<std::string>> ids_;
    std::unordered_set<std::string> unreadable_;
    std::unordered_set<FileId, FileIdHash> linked_;
};

}  // namespace

// Counts the rows marked as problems, so listed remote links are left out.
std::size_t AuditResult::problems() const {
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const AuditRow& r) { return r.problem; }));
}

AuditResult SiteAudit(const AuditOptions& options, const HtmlValidator* validator, const AuditProgress& progress) {
    AuditResult result;
    Auditor(options, validator, progress, result).run();
    return result;
}

}  // namespace quillane
