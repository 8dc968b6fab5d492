#pragma once
#include <string>

#include "editor/document_slots.h"
#include "editor/find_state.h"
#include "editor/recovery_folder.h"

namespace quillane {

// What the editing commands keep between one command and the next. Each
// document's own state is its record (editor/document.h); this is what the
// documents share. The program's context holds one (AppContext::editor).
struct EditorState {
    // DocumentSlots (not "slots": Qt reserves that word as a macro).
    DocumentSlots documentSlots;

    // DocumentFolder: where the Open dialogs start. SaveFolder: where Save As
    // starts. Both end in '/'.
    std::string documentFolder;
    std::string saveFolder;

    // ColoringInProgress: while set, text changes are not tracked.
    bool coloringInProgress = false;
    // EditTagMode: the next InsertTag replaces the selected tag with the open
    // text. One-shot: InsertTag and the closing of any tag dialog clear it.
    bool editTagMode = false;
    // While set, the program itself is writing files that windows may show
    // (Global Replace): their changes are not another program's.
    bool writingFiles = false;

    // FindWhat, MatchCase, SearchDirection and the rest of the search state.
    FindState search;

    // Where this run keeps the recovery copies of unsaved documents; inactive
    // until the program opens it at the start.
    RecoveryFolder recovery;
};

}  // namespace quillane
