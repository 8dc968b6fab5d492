/*
 * Applies the Favorite URLs page's replace/insert button to the list of lines, which holds at most
 * 15.
 */
#include "app/preferences/favorite_url_list.h"

namespace quillane {

namespace {
constexpr std::size_t kMaxLines = 15;
}

void ReplaceOrInsertUrl(FavoriteUrlLines& lines, std::optional<std::size_t> selected, const std::string& text) {
    // With no selection the text is appended only while the list is below 15 lines. A selection
    // outside the list, or a list longer than 15, leaves every line as it was.
    if (!selected) {
        if (lines.size() < kMaxLines) lines.push_back(text);
    } else if (*selected < lines.size() && lines.size() <= kMaxLines) {
        lines[*selected] = text;
    }
}

}  // namespace quillane
