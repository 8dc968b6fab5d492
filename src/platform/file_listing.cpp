/*
 * Matches file names against ';'-separated wildcard lists and lists a folder's regular files that
 * match. ForEachPattern splits and trims the list, and it stops as soon as its visitor returns
 * true. Both MatchesPatternList and the hidden-file check in ListMatchingFiles depend on that
 * early stop.
 */
#include "platform/file_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text/no_case.h"

namespace quillane {

namespace {

// ASCII-only, so bytes outside A-Z, such as UTF-8 letters, match only exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

template <typename Visit>
void ForEachPattern(std::string_view list, Visit visit) {
    while (true) {
        auto semi = list.find(';');
        auto pattern = Trimmed(list.substr(0, semi));
        // Empty pieces, such as those from ";;" or a trailing ';', are skipped.
        if (!pattern.empty() && visit(pattern)) return;
        if (semi == std::string_view::npos) return;
        list.remove_prefix(semi + 1);
    }
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with one remembered star: linear in practice and never
    // exponential, whatever the pattern.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool MatchesPatternList(std::string_view name, std::string_view patternList) {
    bool matched = false;
    ForEachPattern(patternList, [&](std::string_view pattern) {
        // "*.*" is special-cased because MatchesPattern alone would demand a dot in the name.
        matched = pattern == "*.*" || MatchesPattern(name, pattern);
        return matched;
    });
    return matched;
}

std::vector<std::string> ListMatchingFiles(const std::string& folder, std::string_view patternList) {
    bool showHidden = false;
    // showHidden ends true only if some pattern starts with '.', since the walk stops at the first
    // one that does.
    ForEachPattern(patternList, [&](std::string_view pattern) {
        showHidden = pattern.front() == '.';
        return showHidden;
    });
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    // An error ends the walk quietly and keeps the names found so far.
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.empty() || (name.front() == '.' && !showHidden)) continue;
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;  // follows links
        if (MatchesPatternList(name, patternList)) names.push_back(std::move(name));
    }
    // Case-blind order, with a byte comparison breaking ties so the order is fixed: "A.htm" sorts
    // before "a.htm".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        auto la = LowerAscii(a), lb = LowerAscii(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

}  // namespace quillane
