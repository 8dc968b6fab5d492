/*
 * Reads attribute values and flag words from a tag's text by searching for the name without regard
 * to case; a quoted value runs to its closing quote, an unquoted one to the next space.
 */
#include "editor/tag_attribute.h"

#include "text/no_case.h"

namespace quillane {

bool TagHasWord(std::string_view tagText, std::string_view word) {
    return FindNoCase(tagText, word) != std::string_view::npos;
}

std::string GetTagAttribute(std::string_view tagText, std::string_view name) {
    std::size_t p = FindNoCase(tagText, name);
    if (p == std::string_view::npos || tagText.empty()) return "";
    std::size_t v = p + name.size();
    // The tag's final character (its ">") never belongs to a value.
    std::size_t last = tagText.size() - 1;
    if (v < tagText.size() && tagText[v] == '"') {
        std::size_t close = tagText.find('"', v + 1);
        std::size_t end = close == std::string_view::npos ? last : close;
        // For example, with the tag IMG SRC="a.gif"> and "SRC=": v is 8, close is 14, and the
        // result is a.gif.
        return end > v + 1 ? std::string(tagText.substr(v + 1, end - v - 1)) : "";
    }
    std::size_t space = tagText.find(' ', v);
    std::size_t end = space == std::string_view::npos ? last : space;
    return end > v ? std::string(tagText.substr(v, end - v)) : "";
}

}  // namespace quillane
