/*
 * Classifies the link strings a page holds and resolves them into paths on the local disk, using
 * ASCII-only letter tests so results do not depend on the locale. The usual order is IsRemoteLink
 * to set aside other machines, then LinkFilePart to strip fragment and query and decode escapes,
 * then NormalizeLink against the page's folder. ScriptFile, the name tests and LocalFileExists
 * then judge the resolved path. No function keeps state between calls.
 */
#include "site/link_target.h"

#include <unistd.h>

namespace quillane {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ASCII only: 32 is the distance from 'A' to 'a', and every other byte, including those of UTF-8,
// passes unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// `suffix` must already be lower case, since only the characters of `s` are folded.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (Lower(s[s.size() - suffix.size() + i]) != suffix[i]) return false;
    return true;
}

// The first place `ext` ends a name in the path: followed by the end or "/".
std::optional<std::size_t> NameEnding(std::string_view path, std::string_view ext) {
    // Each match is tried in turn: in "a.cgi.bak/x.cgi" the first ".cgi" is followed by '.', so it
    // is skipped and the second one, at the end, is returned.
    for (std::size_t at = path.find(ext); at != std::string_view::npos; at = path.find(ext, at + 1)) {
        const std::size_t end = at + ext.size();
        if (end == path.size() || path[end] == '/') return end;
    }
    return std::nullopt;
}

}  // namespace

bool IsRemoteLink(std::string_view link) {
    if (link.starts_with("//")) return true;
    if (link.empty() || !IsLetter(link[0])) return false;
    std::size_t i = 1;
    while (i < link.size() && (IsLetter(link[i]) || IsDigit(link[i]) || link[i] == '+' || link[i] == '-' ||
                               link[i] == '.'))
        ++i;
    // At least two characters must come before ':', so "c:/site/x.htm" stays a local drive path; a
    // run of scheme characters not followed by ':' is local too.
    return i >= 2 && i < link.size() && link[i] == ':';
}

std::string LinkFilePart(std::string_view link) {
    // find_first_of gives npos when neither '#' nor '?' is present, and substr then keeps the
    // whole link.
    link = link.substr(0, link.find_first_of("#?"));
    std::string out;
    out.reserve(link.size());
    for (std::size_t i = 0; i < link.size(); ++i) {
        const char c = link[i];
        // Both hex digits must lie inside the link: "%4" and "%zz" stay as written. A decoded
        // "%5C" stays a backslash, because only a literal '\' is turned into '/'.
        if (c == '%' && i + 2 < link.size() && HexValue(link[i + 1]) >= 0 && HexValue(link[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(link[i + 1]) * 16 + HexValue(link[i + 2]));
            i += 2;
        } else {
            out += c == '\\' ? '/' : c;
        }
    }
    return out;
}

std::string NormalizeLink(std::string_view filePart, std::string_view folder, std::string_view siteFolder) {
    std::string_view base = folder;
    // A leading '/' swaps the base for the site folder and is dropped, so the rest is appended
    // like a relative path.
    if (filePart.starts_with('/')) {
        base = siteFolder;
        filePart.remove_prefix(1);
    }
    std::string out;
    out.reserve(base.size() + filePart.size() + 1);
    // The root that ".." stops at: "/" for an absolute base.
    const bool absolute = base.starts_with('/');
    if (absolute) out.push_back('/');
    auto add = [&out, absolute](std::string_view segment) {
        if (segment.empty() || segment == ".") return;
        if (segment == "..") {
            // Nothing above the root can be dropped: an absolute out is then just "/" (size 1) and
            // a relative one is empty, so the ".." is ignored.
            if (out.size() <= (absolute ? 1u : 0u)) return;
            // out always ends in '/', so the search starts before that slash: "/a/b/" with ".."
            // finds the slash after "a" and cuts to "/a/".
            std::size_t cut = out.rfind('/', out.size() - 2);
            out.resize(cut == std::string::npos ? 0 : cut + 1);
            return;
        }
        out.append(segment);
        out += '/';
    };
    auto addAll = [&add](std::string_view path) {
        std::size_t start = 0;
        // `<=` lets the segment after the last slash (or the whole path when there is none) be
        // added; an empty final segment is skipped by add.
        while (start <= path.size()) {
            std::size_t slash = path.find('/', start);
            if (slash == std::string_view::npos) slash = path.size();
            add(path.substr(start, slash - start));
            start = slash + 1;
        }
    };
    addAll(base);
    addAll(filePart);
    // A file's name does not end in '/'; a folder's does.
    const bool namesFolder = filePart.empty() || filePart.ends_with('/') || filePart.ends_with("/.") ||
                             filePart.ends_with("/..") || filePart == "." || filePart == "..";
    // out.size() > 1 keeps a lone root "/". For example, base "/site/" with "x.htm" builds
    // "/site/x.htm/", and the trailing slash is removed here.
    if (!namesFolder && out.size() > 1 && out.ends_with('/')) out.pop_back();
    return out;
}

std::optional<std::string> ScriptFile(std::string_view path) {
    auto end = NameEnding(path, ".cgi");
    // ".pl" is looked for only when no ".cgi" ends a name, so "a.pl/b.cgi" gives the whole path.
    if (!end) end = NameEnding(path, ".pl");
    if (!end) return std::nullopt;
    return std::string(path.substr(0, *end));
}

bool HasImageName(std::string_view path) {
    return EndsWithNoCase(path, "gif") || EndsWithNoCase(path, "jpg") || EndsWithNoCase(path, "jpeg");
}

bool HasPageName(std::string_view path) { return EndsWithNoCase(path, "htm") || EndsWithNoCase(path, "html"); }

bool LocalFileExists(const std::string& path) {
    // An embedded NUL would cut the C string short and test a different name, so such a path
    // counts as absent; access with R_OK asks whether this process may read the file.
    return !path.empty() && path.find('\0') == std::string::npos && access(path.c_str(), R_OK) == 0;
}

}  // namespace quillane
