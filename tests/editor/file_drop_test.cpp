/*
 * Checks what dropping a file on an editor inserts at its selection. A page wraps the selection in
 * a link and leaves the caret after it, or inside the empty link when there was only a caret. A
 * picture replaces the selection with an image tag. Any other name, including one whose ending
 * differs only in letter case, leaves the text as it was.
 */
#include "editor/file_drop.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::TestApp;

TEST(DropFileOnEditor, PagesBecomeLinksAndPicturesImages) {
    struct Case {
        const char* before;  // [selection] or | caret
        const char* folder;
        const char* file;
        const char* after;
    } cases[] = {
        {"ab|cd", "/web/", "index.htm", "ab<A HREF=\"index.htm\">|</A>cd"},
        {"ab[Home]cd", "/web/sub/", "page.html", "ab<A HREF=\"sub/page.html\">Home</A>|cd"},
        {"ab[xy]cd", "/web/img/", "Logo.gif", "ab<IMG SRC=\"img/Logo.gif\">|cd"},
        {"ab|cd", "/other/", "photo.jpg", "ab<IMG SRC=\"../other/photo.jpg\">|cd"},
        {"ab[xy]cd", "/web/", "notes.txt", "ab[xy]cd"},
        {"ab|cd", "/web/", "PAGE.HTM", "ab|cd"},  // the name is used as listed: no case folding
    };
    for (const Case& c : cases) {
        TestApp app;
        DocumentView& view = app.shell.createDocumentWindow(1);
        // The document sits in /web/, so "/web/sub/page.html" is written as "sub/page.html" and
        // "/other/photo.jpg" as "../other/photo.jpg".
        view.setPath("/web/page.htm");
        testing::SetMarkedText(view.editor(), c.before);
        DropFileOnEditor(view, c.folder, c.file);
        EXPECT_EQ(testing::MarkedText(view.editor()), c.after) << c.file;
        // Each case has its own app, so the count shows the editor is focused once per drop, even
        // when nothing is inserted.
        EXPECT_EQ(app.editor().focusCount, 1);
    }
}

}  // namespace
}  // namespace quillane
