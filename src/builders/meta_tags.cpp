/*
 * Turns the META Tags dialog's fields into the description, keywords and refresh META lines, each
 * ending in CRLF. ConfirmMetaTags stores the result in the context's builder state, replacing the
 * previous lines.
 */
#include "builders/meta_tags.h"

#include "context/app_context.h"

namespace quillane {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string TrimSpaces(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    // Only spaces are trimmed, and an empty or all-space text gives the empty string.
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string NamedMeta(const std::string& name, const std::string& content) {
    // An empty field gives no line at all, so that stored line stays empty.
    if (content.empty()) return "";
    return "<META Name=\"" + name + "\" Content=\"" + content + "\">" + kCrLf;
}

}  // namespace

MetaLines BuildMetaLines(const MetaTagsFields& fields) {
    MetaLines lines;
    lines.description = NamedMeta("description", fields.description);
    lines.keywords = NamedMeta("keywords", fields.keywords);
    if (fields.splashScreen) {
        // Only the seconds are trimmed and the URL goes in as typed: " 5 " with "next.htm" gives
        // Content="5;URL=next.htm". Without the splash-screen tick, refresh stays empty.
        lines.refresh = "<META HTTP-EQUIV=\"Refresh\" Content=\"" + TrimSpaces(fields.seconds) + ";URL=" + fields.url +
                        "\">" + kCrLf;
    }
    return lines;
}

void ConfirmMetaTags(AppContext& ctx, const MetaTagsFields& fields) { ctx.builders.metaLines = BuildMetaLines(fields); }

}  // namespace quillane
