/*
 * Builds the caption of a document with no file: "Untitled:3" for slot 3.
 */
#include "editor/document.h"

namespace quillane {

std::string UntitledCaption(int slot) { return "Untitled:" + std::to_string(slot); }

}  // namespace quillane
