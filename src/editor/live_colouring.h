#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "editor/tag_colouring.h"
#include "platform/editor_control.h"

namespace quillane {

struct AppContext;
class DocumentView;

// A range of bytes [from, to).
struct ByteRange {
    std::size_t from = 0;
    std::size_t to = 0;
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// The bytes [from, to) of the text, coloured anew.
struct Restyle {
    std::size_t from = 0;
    std::size_t to = 0;
    std::vector<StyleSpan> spans;  // within [from, to); plain where none covers
};

// What an edit recolours. `shown(pos)` is the style the editor shows at pos:
// the full colouring of the text before the edit, moved with it. `edited`
// holds the new bytes. Outside the returned range every byte the editor shows
// is already what a full colouring of the new text gives; inside, the spans
// are that colouring. The range starts at a tag before the edit and ends
// where the colouring after it meets the one shown again, so a keystroke
// costs the tags around it, and an opened quote or comment what it runs on.
Restyle RestyleAfterEdit(std::string_view text, const std::function<int(std::size_t)>& shown, ByteRange edited,
                         const TagColouringOptions& options);

// Colouring as you type (LiveColorTags), after each change of the text of
// the view's editor; `edited` is the changed range in the new text, or none
// when the whole text was replaced. Colours as ColorTags would, but without a
// word to the user (no missing-quote message) and without touching the
// document's modified flag: from the colours shown where a full colouring
// stands (see Document::tagColours), else the whole text.
void ColourAfterEdit(AppContext& ctx, DocumentView& view, const ByteRange* edited);

}  // namespace quillane
