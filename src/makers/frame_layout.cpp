/*
 * Converts the Frame Maker's dividing-line positions into frame sizes for each direction and
 * writes the FRAMESET text from them. The frames are filled from the definitions in row-by-row
 * order, and a grid divided both ways becomes one nested COLS frameset per row.
 * BuildFrameDefinition builds the single FRAME tag that such a definition holds.
 */
#include "makers/frame_layout.h"

#include "makers/frameset_text.h"

namespace quillane {

namespace {

constexpr const char* kIndent = "     ";

std::string SizeList(const FrameSizes& sizes) {
    // Needs first to be set; both callers use it only for a divided direction. Example: first 30,
    // second 40 gives "30%,40%,*".
    std::string out = "\"" + std::to_string(*sizes.first) + "%,";
    if (sizes.second) out += std::to_string(*sizes.second) + "%,";
    return out + "*\"";
}

std::string Definition(const std::vector<std::string>& definitions, int k) {
    // A frame with no definition gets an empty line.
    return k < static_cast<int>(definitions.size()) ? definitions[static_cast<std::size_t>(k)] : std::string();
}

}  // namespace

FrameSizes DivisionSizes(int a, int b) {
    FrameSizes sizes;
    // Neither line is used: no division.
    if (a == 0 && b == 0) return sizes;
    // One line, or two at the same place: one size. (0, 50) and (50, 50) both give 50%,*.
    if (a == 0 || b == 0 || a == b) {
        sizes.first = a == 0 ? b : a;
        return sizes;
    }
    sizes.first = a < b ? a : b;
    // Example: (70, 30) gives first 30 and second 40, i.e. "30%,40%,*".
    sizes.second = a < b ? b - a : a - b;
    return sizes;
}

FrameGrid LayoutGrid(const FrameLayoutFields& fields) {
    return {DivisionSizes(fields.rowLine1, fields.rowLine2), DivisionSizes(fields.columnLine1, fields.columnLine2)};
}

std::string BuildFrameset(const FrameLayoutFields& fields, const std::vector<std::string>& definitions) {
    const FrameGrid grid = LayoutGrid(fields);
    if (!grid.divided()) return {};

    std::string open = "<FRAMESET";
    // Rows take the outer tag when divided; columns then appear only in the nested framesets
    // below.
    open += grid.rows.first ? " ROWS=" + SizeList(grid.rows) : " COLS=" + SizeList(grid.columns);
    open += fields.border ? " FRAMEBORDER=1" : " FRAMEBORDER=0";
    // The typed spacing goes into both FRAMESPACING and BORDER.
    if (!fields.spacing.empty()) open += " FRAMESPACING=" + fields.spacing + " BORDER=" + fields.spacing;
    open += ">";

    std::vector<std::string> lines{open};
    const std::string indent = kIndent;
    int k = 0;
    // Divided both ways: each row gets a nested COLS frameset, and k keeps counting across rows,
    // so a 2×3 grid uses definitions 0..5.
    if (grid.rows.first && grid.columns.first) {
        const std::string nestedOpen = indent + "<FRAMESET COLS=" + SizeList(grid.columns) + ">";
        for (int row = 0; row < grid.rows.parts(); ++row) {
            lines.push_back(nestedOpen);
            for (int column = 0; column < grid.columns.parts(); ++column)
                lines.push_back(indent + indent + Definition(definitions, k++));
            lines.push_back(indent + "</FRAMESET>");
        }
    } else {
        // Only one direction is divided, so frameCount equals that direction's parts.
        for (int frame = 0; frame < grid.frameCount(); ++frame) lines.push_back(indent + Definition(definitions, k++));
    }
    lines.push_back("");
    lines.push_back(NoFramesBlock(kIndent));
    lines.push_back("");
    lines.push_back("</FRAMESET>");
    return JoinFrameLines(lines);
}

std::string BuildFrameDefinition(const FrameDefinitionFields& fields) {
    std::string tag = "<FRAME";
    if (!fields.url.empty()) tag += " SRC=\"" + fields.url + "\"";
    // Only SRC is quoted; the other values go in as typed.
    if (!fields.name.empty()) tag += " NAME=" + fields.name;
    if (!fields.scrolling.empty()) tag += " SCROLLING=" + fields.scrolling;
    if (fields.noResize) tag += " NORESIZE";
    if (!fields.marginHeight.empty()) tag += " MARGINHEIGHT=" + fields.marginHeight;
    if (!fields.marginWidth.empty()) tag += " MARGINWIDTH=" + fields.marginWidth;
    return tag + ">";
}

}  // namespace quillane
