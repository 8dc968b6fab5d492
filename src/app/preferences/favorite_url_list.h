#pragma once
#include <optional>
#include <string>

#include "app/preferences/preferences_pages.h"

namespace quillane {

// "&Replace/Insert URL" on the "Favorite URLs" page: with no line selected
// the text is added as a new last line while the list has fewer than 15
// lines; with a line selected that line takes the text (an empty text gives
// an empty line). The text box is emptied afterwards in either case.
void ReplaceOrInsertUrl(FavoriteUrlLines& lines, std::optional<std::size_t> selected, const std::string& text);

}  // namespace quillane
