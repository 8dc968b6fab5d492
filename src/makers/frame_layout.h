#pragma once
#include <optional>
#include <string>
#include <vector>

namespace quillane {

// The do-it-yourself frame layout as the Frame Maker's inputs hold it.
struct FrameLayoutFields {
    // The dividing lines, 0..100 percent; 0: the line is not used.
    int rowLine1 = 0;     // VScroll1
    int rowLine2 = 0;     // VScroll2
    int columnLine1 = 0;  // HScroll1
    int columnLine2 = 0;  // HScroll2
    bool border = true;   // Check1, "Frame Border"
    std::string spacing;  // Text1, as typed
};

// The sizes two lines in one direction give: none, the first alone, or both
// (the last part of the page is always "*").
struct FrameSizes {
    std::optional<int> first;
    std::optional<int> second;
    // Parts in this direction: 1, 2 or 3.
    int parts() const { return second ? 3 : first ? 2 : 1; }
};

// The sizes of the lines at `a` and `b`: the nearer line gives the first
// size, the distance between the two the second. Two lines at the same place
// divide the page once.
FrameSizes DivisionSizes(int a, int b);

struct FrameGrid {
    FrameSizes rows;
    FrameSizes columns;
    bool divided() const { return rows.first || columns.first; }
    // The frames, numbered row by row from left to right.
    int frameCount() const { return rows.parts() * columns.parts(); }
};

FrameGrid LayoutGrid(const FrameLayoutFields& fields);

inline constexpr const char* kNoFramesCreatedMessage =
    "No Frames have been created.  Use the Scrollbars to create frame boundaries.";

// The FRAMESET of the layout with definitions[k - 1] as frame k (missing
// ones empty): its line with sizes, border and spacing, the frames, an empty
// line, the NOFRAMES part, an empty line and "</FRAMESET>", joined with
// CR LF and without a final line break. "" for an undivided layout.
std::string BuildFrameset(const FrameLayoutFields& fields, const std::vector<std::string>& definitions);

// One frame as the Frame Properties dialog holds it.
struct FrameDefinitionFields {
    std::string url;           // Combo1
    std::string name;          // Text1
    std::string scrolling;     // Combo2: "", "Auto", "No" or "Yes"
    std::string marginHeight;  // Text4
    std::string marginWidth;   // Text3
    bool noResize = false;     // "No Resize"
};

// The FRAME tag; each attribute only when its input is filled or ticked,
// only the URL quoted.
std::string BuildFrameDefinition(const FrameDefinitionFields& fields);

}  // namespace quillane
