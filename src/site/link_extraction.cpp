#include "site/link_extraction.h"

#include "text/text_search.h"

namespace quillane {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool RuleTakesTag(const LinkKindRule& rule, std::string_view tag) {
    if (rule.tags.empty()) return true;
    for (std::string_view name : rule.tags)
        if (SameName(name, tag)) return true;
    return false;
}

// Reads the tag whose name starts at `at` (just after "<") and files the
// values its attributes give the rules. Returns where scanning goes on.
std::size_t ReadTag(std::string_view text, std::size_t at, std::span<const LinkKindRule> rules,
                    std::vector<std::vector<std::string>>& out) {
    const std::size_t n = text.size();
    std::size_t i = at;
    while (i < n && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/' && text[i] != '<') ++i;
    const std::string_view tag = text.substr(at, i - at);
    for (;;) {
        while (i < n && (IsSpace(text[i]) || text[i] == '/')) ++i;
        if (i >= n) return n;
        if (text[i] == '>') return i + 1;
        // A tag left open ends where the next one starts.
        if (text[i] == '<') return i;
        const std::size_t nameStart = i;
        while (i < n && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '<') ++i;
        if (i == nameStart) ++i;  // a lone "/" or the like: never stand still
        const std::string_view name = text.substr(nameStart, i - nameStart);
        std::size_t j = i;
        while (j < n && IsSpace(text[j])) ++j;
        if (j >= n || text[j] != '=') continue;  // an attribute without a value
        ++j;
        while (j < n && IsSpace(text[j])) ++j;
        std::string_view value;
        if (j < n && (text[j] == '"' || text[j] == '\'')) {
            const std::size_t close = text.find(text[j], j + 1);
            const std::size_t end = close == std::string_view::npos ? n : close;
            value = text.substr(j + 1, end - j - 1);
            i = end == n ? n : end + 1;
        } else {
            const std::size_t start = j;
            while (j < n && !IsSpace(text[j]) && text[j] != '>') ++j;
            value = text.substr(start, j - start);
            i = j;
        }
        for (std::size_t r = 0; r < rules.size(); ++r) {
            if (SameName(rules[r].attribute, name) && RuleTakesTag(rules[r], tag))
                out[r].emplace_back(Trimmed(value));
        }
    }
}

}  // namespace

std::string RemoveComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = text.find("<!--", from);
        if (open == std::string_view::npos) {
            out.append(text.substr(from));
            return out;
        }
        out.append(text.substr(from, open - from));
        const std::size_t close = text.find("-->", open + 4);
        if (close == std::string_view::npos) return out;
        from = close + 3;
    }
}

std::string PageTitle(std::string_view text) {
    auto open = FindForward(text, "<TITLE>", 0, false);
    if (!open) return {};
    const std::size_t start = *open + 7;
    auto close = FindForward(text, "</TITLE>", start, false);
    if (!close) return {};
    std::string_view title = text.substr(start, *close - start);
    while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    return std::string(title);
}

std::vector<std::vector<std::string>> ExtractLinks(std::string_view text, std::span<const LinkKindRule> rules) {
    std::vector<std::vector<std::string>> out(rules.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos || lt + 1 >= n) break;
        const char next = text[lt + 1];
        if (IsLetter(next)) {
            i = ReadTag(text, lt + 1, rules, out);
        } else if (next == '/' || next == '!' || next == '?') {
            // End tags, declarations and processing instructions hold no links.
            const std::size_t gt = text.find('>', lt + 2);
            i = gt == std::string_view::npos ? n : gt + 1;
        } else {
            i = lt + 1;  // a "<" in the text
        }
    }
    return out;
}

}  // namespace quillane
