/*
 * Builds the A elements of the hyperlink, bookmark and mailto dialogs, and reads a link's fields
 * back from its tag text. Each builder checks its fields in a fixed order. It returns either a
 * message with an empty snippet, or a snippet with no message, and callers test ok(). The link
 * dialog's URL list comes from the favourite URLs in the settings, and its target list is a fixed
 * set of frame names.
 */
#include "builders/link_builders.h"

#include "editor/tag_attribute.h"
#include "text/no_case.h"

namespace quillane {

namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kLinkEnd = "</A>";

// "http://" in any letter case, nothing trimmed.
bool IsBareHttp(std::string_view url) {
    return url.size() == kHttp.size() && FindNoCase(url, kHttp) == 0;
}

std::string Quoted(std::string_view value) {
    std::string out = "\"";
    out += value;
    out += '"';
    return out;
}

// A refusal carries only the message: the snippet stays empty and the URL box is not cleared.
LinkBuild Refuse(const char* message) { return {.message = message, .snippet = {}, .clearUrl = false}; }

// Attributes are passed without a leading space, because one is already written after "<A".
std::string Anchor(std::string_view attributes, std::string_view text) {
    std::string out = "<A ";
    out += attributes;
    out += '>';
    out += text;
    out += kLinkEnd;
    return out;
}

}  // namespace

LinkBuild BuildLinkTag(const LinkFields& f) {
    std::string target;
    // Built up front so that both the same-document bookmark branch and the plain link branch
    // append it.
    if (!f.target.empty()) target = " TARGET=" + Quoted(f.target);

    // Missing link text is reported before any URL problem.
    if (f.linkText.empty()) return Refuse(kNoLinkTextMessage);
    if (!f.bookmark && (f.url.empty() || IsBareHttp(f.url))) return Refuse(kNoWebSiteMessage);
    if (f.bookmark && IsBareHttp(f.url)) {
        // The untouched "http://" stands for this document: a bare "#" link,
        // whatever the bookmark name.
        return {.message = {},
                .snippet = Anchor("HREF=" + Quoted("#" + f.bookmarkName) + target, f.linkText),
                .clearUrl = true};
    }
    // A bookmark into another page needs a name: URL "page.htm" with name "top" gives
    // HREF="page.htm#top". An empty URL with a name gives HREF="#top".
    if (f.bookmark && f.bookmarkName.empty()) return Refuse(kNoBookmarkToLinkMessage);
    std::string href = f.bookmark ? f.url + "#" + f.bookmarkName : f.url;
    return {.message = {}, .snippet = Anchor("HREF=" + Quoted(href) + target, f.linkText), .clearUrl = false};
}

LinkBuild BuildBookmarkTag(const BookmarkFields& f) {
    if (f.name.empty()) return Refuse(kNoBookmarkNameMessage);
    return {.message = {}, .snippet = Anchor("NAME=" + Quoted(f.name), f.text), .clearUrl = false};
}

LinkBuild BuildMailtoTag(const MailtoFields& f) {
    if (f.text.empty()) return Refuse(kNoMailtoTextMessage);
    if (f.address.empty()) return Refuse(kNoEmailAddressMessage);
    return {.message = {}, .snippet = " " + Anchor("HREF=" + Quoted("mailto:" + f.address), f.text), .clearUrl = false};
}

std::vector<std::string> LinkUrlChoices(const Settings& settings) {
    std::vector<std::string> choices{std::string(kHttp)};
    // Slot 0 of FavoriteURLs is skipped and slots 1 through 15 are read, so the container must
    // hold at least 16 entries.
    for (std::size_t i = 1; i <= 15; ++i) choices.push_back(settings.FavoriteURLs[i]);
    return choices;
}

std::vector<std::string> LinkTargetChoices() { return {"_blank", "_parent", "_self", "_top"}; }

LinkFields LinkFieldsFromTag(std::string_view tagText) {
    // Accepts tag text with or without its leading "<".
    if (!tagText.empty() && tagText.front() == '<') tagText.remove_prefix(1);
    // Attributes are read from the start tag alone: an unquoted value would
    // otherwise run on into the link text, and a "TARGET=" typed in the link
    // text would be taken for the attribute.
    std::size_t close = tagText.find('>');
    // The start tag keeps its ">". With no ">" the whole text counts as the start tag and the link
    // text is empty.
    std::string_view startTag = close == std::string_view::npos ? tagText : tagText.substr(0, close + 1);
    std::string_view rest = close == std::string_view::npos ? std::string_view{} : tagText.substr(close + 1);
    std::size_t end = FindNoCase(rest, kLinkEnd);
    // With no "</A>" the link text runs to the end of the given text.
    if (end != std::string_view::npos) rest = rest.substr(0, end);

    LinkFields fields;
    fields.url = GetTagAttribute(startTag, "HREF=");
    fields.target = GetTagAttribute(startTag, "TARGET=");
    fields.linkText = std::string(rest);
    return fields;
}

}  // namespace quillane
