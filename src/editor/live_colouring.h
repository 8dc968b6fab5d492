#pragma once
#include <cstddef>
#include <vector>

#include "editor/tag_colouring.h"
#include "platform/editor_control.h"

namespace quillane {

struct AppContext;

// A range of bytes [from, to).
struct ByteRange {
    std::size_t from = 0;
    std::size_t to = 0;
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// The bytes of the new text whose style may differ from what the editor
// shows after an edit: the edited range (new text, as the editor left it
// plain) and every byte whose colour the edit changed, before or after it.
// `before` and `after` are the colourings of the text before and after the
// edit, of oldLength and newLength bytes; `edited` is in the new text.
ByteRange RestyleRange(const std::vector<StyleSpan>& before, std::size_t oldLength,
                       const std::vector<StyleSpan>& after, std::size_t newLength, ByteRange edited);

// Colouring as you type (LiveColorTags): after each edit, colours only what
// the edit changed, as ColorTags would colour the whole text, but without a
// word to the user (no missing-quote message) and without touching the
// document's modified flag. Keeps the colouring last shown.
class LiveTagColouring {
public:
    // The editor's styles came from elsewhere (ColorTags, a new page, a
    // load): the next edit colours the whole text.
    void forget() { known_ = false; }
    // After an edit of `edited` (in the new text) in the editor of a document.
    void afterEdit(AppContext& ctx, EditorControl& editor, ByteRange edited);

private:
    bool known_ = false;
    TagColouringOptions options_;
    std::vector<StyleSpan> spans_;
    std::size_t length_ = 0;
};

}  // namespace quillane
