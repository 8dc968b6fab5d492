#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "site/link_kinds.h"

namespace quillane {

// A page's text without its comments: every "<!--" up to the next "-->"
// inclusive is removed. A comment that is never closed runs to the end of
// the text, as a browser reads it.
std::string RemoveComments(std::string_view text);

// The text between "<TITLE>" and the next "</TITLE>" (either in any letter
// case) with the spaces around it removed; empty when there is none.
std::string PageTitle(std::string_view text);

// Every link of a page, one list per rule of `rules` in the same order, each
// in the order of the text. A link is the value of the rule's attribute in a
// tag the rule names: the attributes may stand in any order and any letter
// case, with spaces around "=", the value double-quoted, single-quoted or
// bare; the spaces around the value are not part of it. A quote that is
// never closed takes the value to the end of the text. Comments are not
// removed here.
std::vector<std::vector<std::string>> ExtractLinks(std::string_view text, std::span<const LinkKindRule> rules);

// A link found by ScanLinks: the index of the rule that found it, the link,
// and the byte offset in the text where it is written.
struct FoundLink {
    std::size_t rule = 0;
    std::string link;
    std::size_t offset = 0;
    bool operator==(const FoundLink&) const = default;
};

struct LinkScan {
    std::vector<FoundLink> links;  // in the order of the text, all rules together
    std::vector<std::string> ids;  // values of every ID and NAME attribute, when asked for
};

struct LinkScanOptions {
    // Comments are passed over where they stand, so offsets stay those of
    // the text as written.
    bool skipComments = false;
    bool collectIds = false;
};

// The same reading of tags as ExtractLinks, in one pass over the text, with
// each link's place, the targets of "#fragment" links (ID and NAME values)
// and the forms the wider rules use (SRCSET candidates, url(...)).
LinkScan ScanLinks(std::string_view text, std::span<const LinkKindRule> rules, LinkScanOptions options = {});

}  // namespace quillane
