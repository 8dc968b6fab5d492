/*
 * Builds the NOFRAMES block shared by both frameset generators and joins line lists with CR LF
 * only between lines, leaving any final break to the caller.
 */
#include "makers/frameset_text.h"

namespace quillane {

std::string NoFramesBlock(std::string_view indent) {
    return JoinFrameLines({"<NOFRAMES>", "<BODY>",
                           std::string(indent) +
                               "Enter HTML code and text here to be read by browsers that can't display frames",
                           "</BODY>", "</NOFRAMES>"});
}

std::string JoinFrameLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before every line but the first, so an empty list gives "" and one
        // line comes back unchanged.
        if (i) out += kFramesNewLine;
        out += lines[i];
    }
    return out;
}

}  // namespace quillane
