#pragma once
#include <string>
#include <string_view>

namespace quillane {

struct AppContext;
class DocumentView;

// Whether the element has an end tag (void elements such as BR and IMG have
// none). Any case.
bool HasEndTag(std::string_view element);

// The end tag of the start tag that the '>' just before `caret` finishes, or
// empty: none for an end tag, a comment, a self-closed tag, a '>' inside a
// quoted value or an element without an end tag. The name keeps its case.
std::string ClosingTagBefore(std::string_view text, std::size_t caret);

// With AutoCloseTags on, called after the user typed '>': puts the matching
// end tag after the caret, as one undo step of its own, the caret staying
// where it is.
void CloseTagAfterTyping(AppContext& ctx, DocumentView& view);

}  // namespace quillane
