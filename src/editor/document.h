#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/text_encoding.h"
#include "platform/file_stamp.h"

namespace quillane {

// The text and caret of a window before an insertion (SaveUndoSnapshot), which
// Undo puts back.
struct UndoSnapshot {
    std::string text;
    // Byte offsets of any size are kept: a caret left from an earlier snapshot
    // would put the restored caret somewhere unrelated.
    std::size_t caret = 0;
};

// The editor shows the full tag colouring of the text, with these options,
// for as long as its style generation is this one.
struct TagColoursMark {
    std::uint64_t styleGeneration = 0;
    bool quotedValues = true;
    bool tableTags = true;
};

// One open document: the record its window holds (DocumentView::document()).
struct Document {
    // The file the document was opened from or last saved to. None for a new
    // document, and for one made from a template, until it is saved.
    std::optional<std::string> path;
    // The window's caption: the path, or "Untitled:N" (N the window's slot)
    // while there is none. Shown and prompted with, never read as a file name.
    std::string caption;
    // How the document's file is encoded; a save writes it back the same way.
    TextEncoding encoding = TextEncoding::Utf8;
    // True after every text change (except during tag colouring); false after
    // a file is loaded and after a successful save.
    bool modified = false;
    // The program keeps one undo snapshot: it is here when it was taken in
    // this document, and a snapshot taken elsewhere drops it.
    std::optional<UndoSnapshot> undo;
    // The file as this window last read or wrote it: a file that no longer
    // matches was changed, replaced or deleted by another program since.
    std::optional<FileStamp> diskStamp;
    // The state of the file the user was last told about, so that one change
    // is reported once; none told yet when `changeTold` is false.
    bool changeTold = false;
    std::optional<FileStamp> toldStamp;
    // Set by each full tag colouring; what colouring as you type goes on from.
    std::optional<TagColoursMark> tagColours;
};

// "Untitled:N", the caption of a document without a file in slot N.
std::string UntitledCaption(int slot);

}  // namespace quillane
