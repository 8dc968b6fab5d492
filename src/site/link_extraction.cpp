/*
 * Pulls link values out of HTML text with a forgiving scan instead of a parser. Scan finds each
 * '<' that starts a tag. ReadTag reads that tag's attributes and hands each one to TagSink, which
 * matches it against the LinkKindRules and splits the value according to the rule's form. For an
 * element whose rule reads content, its text up to the end tag is passed in whole. TagSink either
 * files plain strings per rule for ExtractLinks, or records rule, string and byte offset, plus ID
 * and NAME values, for ScanLinks.
 */
#include "site/link_extraction.h"

#include <algorithm>
#include <optional>

#include "text/text_search.h"

namespace quillane {

namespace {

// Space, tab, CR, LF and form feed count as white space throughout the scan.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// ASCII only, so SameName ignores case only for ASCII letters, and other bytes must match exactly.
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
    // A rule that lists no tags applies to an attribute of its name on any tag.
    if (rule.tags.empty()) return true;
    for (std::string_view name : rule.tags)
        if (SameName(name, tag)) return true;
    return false;
}

// Where the values a tag gives go: the value of `attribute` for the rule
// `rule` (Value form: whole and trimmed; other forms: split first), and the
// ID and NAME values when they are collected.
struct TagSink {
    std::string_view text;
    std::span<const LinkKindRule> rules;
    // The two entry points each set exactly one of byRule and scan; emit writes to byRule when it
    // is set and to scan otherwise.
    std::vector<std::vector<std::string>>* byRule = nullptr;  // ExtractLinks
    LinkScan* scan = nullptr;                                 // ScanLinks
    // Set only by ScanLinks, so scan is non-null whenever IDs are collected.
    bool collectIds = false;

    // This works because every view passed to emit is a slice of text, cut from it by ReadTag,
    // Scan, Trimmed or substr.
    std::size_t offsetOf(std::string_view part) const { return static_cast<std::size_t>(part.data() - text.data()); }

    void emit(std::size_t rule, std::string_view link) {
        if (byRule) (*byRule)[rule].emplace_back(link);
        else scan->links.push_back({rule, std::string(link), offsetOf(link)});
    }

    void value(std::size_t rule, std::string_view value) {
        switch (rules[rule].form) {
            case LinkForm::Value: emit(rule, Trimmed(value)); break;
            case LinkForm::SrcSet: srcSet(rule, value); break;
            case LinkForm::CssUrls:
            case LinkForm::ElementCss: cssUrls(rule, value); break;
        }
    }

    void srcSet(std::size_t rule, std::string_view value) {
        std::size_t i = 0;
        // Each candidate is a URL followed by optional descriptors. "a.png 1x, b.png 2x" gives
        // a.png, then b.png, with each descriptor skipped up to the next comma.
        while (i < value.size()) {
            while (i < value.size() && (IsSpace(value[i]) || value[i] == ',')) ++i;
            const std::size_t start = i;
            while (i < value.size() && !IsSpace(value[i])) ++i;
            std::string_view url = value.substr(start, i - start);
            // A URL's own trailing comma ends the candidate.
            bool ended = false;
            while (!url.empty() && url.back() == ',') url.remove_suffix(1), ended = true;
            if (!url.empty()) emit(rule, url);
            // With "a.png, b.png" the URL is first read as "a.png,". Its comma is stripped, and
            // ended leaves i where it is, so b.png is not skipped over.
            if (!ended) {
                const std::size_t comma = value.find(',', i);
                i = comma == std::string_view::npos ? value.size() : comma + 1;
            }
        }
    }

    void cssUrls(std::size_t rule, std::string_view css) {
        std::size_t from = 0;
        // Each search resumes from the closing quote or parenthesis. "url('x.png')" and "url(
        // y.png )" give x.png and y.png.
        while (auto at = FindForward(css, "url(", from, false)) {
            std::size_t i = *at + 4;
            while (i < css.size() && IsSpace(css[i])) ++i;
            std::size_t end;
            if (i < css.size() && (css[i] == '"' || css[i] == '\'')) {
                const char quote = css[i++];
                end = css.find(quote, i);
                // An unclosed quote or parenthesis runs the URL to the end of the text.
                if (end == std::string_view::npos) end = css.size();
                from = end;
            } else {
                end = css.find(')', i);
                if (end == std::string_view::npos) end = css.size();
                from = end;
            }
            const std::string_view url = Trimmed(css.substr(i, end - i));
            if (!url.empty()) emit(rule, url);
        }
    }

    void attribute(std::string_view tag, std::string_view name, std::string_view value) {
        for (std::size_t r = 0; r < rules.size(); ++r) {
            // Content rules are skipped here because they read an element's text, not an
            // attribute. Several rules may take the same attribute, and each one gets the value.
            if (SameName(rules[r].attribute, name) && rules[r].form != LinkForm::ElementCss && RuleTakesTag(rules[r], tag))
                this->value(r, value);
        }
        // ID and NAME values are both collected, whatever the tag.
        if (collectIds && (SameName(name, "ID") || SameName(name, "NAME"))) scan->ids.emplace_back(Trimmed(value));
    }
};

// Reads the tag whose name starts at `at` (just after "<") and files the
// values its attributes give. Returns where scanning goes on; `tag` is the
// tag's name.
std::size_t ReadTag(std::string_view text, std::size_t at, TagSink& sink, std::string_view& tag) {
    const std::size_t n = text.size();
    std::size_t i = at;
    while (i < n && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/' && text[i] != '<') ++i;
    tag = text.substr(at, i - at);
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
        // i stays just after the name, so the next pass reads the following attribute.
        if (j >= n || text[j] != '=') continue;  // an attribute without a value
        ++j;
        while (j < n && IsSpace(text[j])) ++j;
        std::string_view value;
        if (j < n && (text[j] == '"' || text[j] == '\'')) {
            // A quoted value runs to the same quote character. Without a closing quote it takes
            // the rest of the text, and ReadTag then returns the end of the text.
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
        sink.attribute(tag, name, value);
    }
}

// The rule that reads the content of an element named `tag`, if any.
std::optional<std::size_t> ContentRule(std::span<const LinkKindRule> rules, std::string_view tag) {
    // The first matching content rule wins.
    for (std::size_t r = 0; r < rules.size(); ++r)
        if (rules[r].form == LinkForm::ElementCss && RuleTakesTag(rules[r], tag)) return r;
    return std::nullopt;
}

void Scan(std::string_view text, TagSink& sink, bool skipComments) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::string_view tag;
    while (i < n) {
        const std::size_t lt = text.find('<', i);
        // A '<' as the last character starts nothing, so the scan ends there.
        if (lt == std::string_view::npos || lt + 1 >= n) break;
        const char next = text[lt + 1];
        // Only a '<' followed by an ASCII letter opens a tag; the last branch passes over "a < b"
        // and "<1".
        if (IsLetter(next)) {
            i = ReadTag(text, lt + 1, sink, tag);
            if (auto rule = ContentRule(sink.rules, tag)) {
                // The content runs to the element's end tag.
                std::size_t end = n;
                // The end tag is the first "</" whose following characters equal the tag name,
                // ignoring case. With none, the content runs to the end of the text; the min keeps
                // the compared slice inside the text.
                for (std::size_t at = text.find("</", i); at != std::string_view::npos; at = text.find("</", at + 2)) {
                    if (SameName(text.substr(at + 2, std::min(tag.size(), n - at - 2)), tag)) {
                        end = at;
                        break;
                    }
                }
                sink.value(*rule, text.substr(i, end - i));
                // Scanning resumes at the end tag, which the '/' branch then skips.
                i = end;
            }
        } else if (skipComments && text.substr(lt, 4) == "<!--") {
            const std::size_t close = text.find("-->", lt + 4);
            i = close == std::string_view::npos ? n : close + 3;
        } else if (next == '/' || next == '!' || next == '?') {
            // End tags, declarations and processing instructions hold no links.
            const std::size_t gt = text.find('>', lt + 2);
            i = gt == std::string_view::npos ? n : gt + 1;
        } else {
            i = lt + 1;  // a "<" in the text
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
        // An unclosed comment drops the rest of the text, so "a<!--b" gives "a".
        if (close == std::string_view::npos) return out;
        from = close + 3;
    }
}

std::string PageTitle(std::string_view text) {
    auto open = FindForward(text, "<TITLE>", 0, false);
    // A page that lacks either tag gets an empty title.
    if (!open) return {};
    // The 7 is the length of "<TITLE>".
    const std::size_t start = *open + 7;
    auto close = FindForward(text, "</TITLE>", start, false);
    if (!close) return {};
    // Only spaces are trimmed, so tabs or line breaks around the title stay.
    std::string_view title = text.substr(start, *close - start);
    while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    return std::string(title);
}

std::vector<std::vector<std::string>> ExtractLinks(std::string_view text, std::span<const LinkKindRule> rules) {
    // There is one list per rule, so emit's index by rule is always in range.
    std::vector<std::vector<std::string>> out(rules.size());
    TagSink sink{text, rules, &out, nullptr, false};
    Scan(text, sink, false);
    return out;
}

LinkScan ScanLinks(std::string_view text, std::span<const LinkKindRule> rules, LinkScanOptions options) {
    LinkScan scan;
    TagSink sink{text, rules, nullptr, &scan, options.collectIds};
    Scan(text, sink, options.skipComments);
    return scan;
}

}  // namespace quillane
