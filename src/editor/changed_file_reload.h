#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/message_boxes.h"

namespace quillane {

struct AppContext;
class DocumentView;
struct GlobalReplaceResult;

// A global replace changes files on the disk, not the windows that show them.
// Afterwards each such window is offered its file again.

// The windows, of those given, whose document is a file the run changed,
// in the order given. Files are compared by identity, so that a window
// opened through another spelling of the path or through a link is found.
std::vector<DocumentView*> WindowsShowingChangedFiles(const std::vector<DocumentView*>& windows,
                                                      const GlobalReplaceResult& result);

// The Yes/No question put to one such window: Yes reloads. When the window
// holds unsaved changes the question says they would be lost and No is the
// default.
MessageRequest ReloadQuestion(const DocumentView& view);

// Where the caret goes when a window's text `before` is replaced by `after`:
// the same line and column, drawn back to the end of a shorter line and to
// the start of a character; the end of the text when it has fewer lines.
std::size_t KeptCaret(std::string_view before, std::size_t caret, std::string_view after);

// Reads the window's file into it again as an open does (encoding, tag
// colours), keeping the caret; the window is then unmodified and has nothing
// to undo. A file that cannot be read says so ("Can't open file: " + path),
// and the window keeps its text. False then.
bool ReloadDocumentFile(AppContext& ctx, DocumentView& view);

// Asks each open window showing a changed file whether to reload it. A window
// that is not reloaded keeps its text and counts as modified, since it no
// longer matches its file: closing it asks whether to save.
void OfferReloadOfChangedFiles(AppContext& ctx, const GlobalReplaceResult& result);

}  // namespace quillane
