/*
 * Turns a file dropped on the editor into HTML at the selection, using a folder path relative to
 * the document from RelativeDirectory. A page becomes a link that wraps the selection, or an empty
 * link with the caret inside it. A picture becomes an image tag. Any other file inserts nothing,
 * but the editor still gets the focus back.
 */
#include "editor/file_drop.h"

#include "builders/relative_directory.h"
#include "editor/document_view.h"

namespace quillane {

namespace {
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

void DropFileOnEditor(DocumentView& view, const std::string& folder, const std::string& fileName) {
    EditorControl& editor = view.editor();
    const std::string quote = "\"";
    // The endings are matched in lower case only, so "PAGE.HTM" and "photo.jpeg" insert nothing.
    if (EndsWith(fileName, ".htm") || EndsWith(fileName, "html")) {
        std::string href = "<A HREF=" + quote + RelativeDirectory(view.document(), folder) + fileName + quote + ">";
        if (editor.selLength() == 0) {
            editor.setSelText(href + "</A>");
            // Between the tags, ready for the link text.
            editor.setSelStart(editor.selStart() - 4);
        } else {
            editor.setSelText(href + editor.selText() + "</A>");
        }
    } else if (EndsWith(fileName, ".gif") || EndsWith(fileName, ".jpg")) {
        editor.setSelText("<IMG SRC=" + quote + RelativeDirectory(view.document(), folder) + fileName + quote + ">");
    }
    editor.setFocus();
}

}  // namespace quillane
