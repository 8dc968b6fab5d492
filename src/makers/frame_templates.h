#pragma once
#include <array>
#include <string>
#include <vector>

namespace quillane {

// The four frames a template can have, in the order of the template dialog's
// URL boxes (Combo1(0) ... Combo1(3)).
enum class TemplateFrame { Top = 0, Main = 1, Bottom = 2, Side = 3 };
inline constexpr int kTemplateFrameCount = 4;

// The URL box's caption, the frame's NAME and the caption of its area in the
// layout preview.
const char* TemplateUrlCaption(TemplateFrame frame);
const char* TemplateFrameName(TemplateFrame frame);
const char* TemplateAreaCaption(TemplateFrame frame);

// The URLs typed into the four boxes, indexed by TemplateFrame.
using TemplateUrls = std::array<std::string, kTemplateFrameCount>;

// Where a frame sits in a layout's preview, in percent of the preview's
// width and height.
struct TemplateArea {
    TemplateFrame frame;
    int left;
    int top;
    int width;
    int height;
};

struct FrameTemplate {
    const char* entry;        // the layout's line in List1
    const char* description;  // shown under "Description" on the first step
    std::vector<TemplateFrame> frames;  // the URL boxes the layout uses, in box order
    std::vector<TemplateArea> areas;
};

inline constexpr int kFrameTemplateCount = 10;

// The ten layouts in the order of the list.
const std::array<FrameTemplate, kFrameTemplateCount>& FrameTemplates();

// Whether the layout at `index` (0-based) uses the frame.
bool TemplateUses(int index, TemplateFrame frame);

// The frameset of the layout at `index` (0-based) with the URLs as typed,
// empty ones included: the layout's lines, an empty line, the NOFRAMES part
// and "</FRAMESET>", joined with CR LF and without a final line break.
// An index outside the list gives "".
std::string BuildFrameTemplate(int index, const TemplateUrls& urls);

// The texts of the template dialog's second and third steps.
inline constexpr const char* kTemplateUrlsDescription =
    "Enter the appropriate URLs (Web page addresses) for each specific frame in the layout.  Then press the 'Next' "
    "button.";
inline constexpr const char* kTemplateNamesNote =
    "Default names have been used for each of the frames for example, the main content window is named \"main\".  "
    "Note that these names are case-sensitive.";
inline constexpr const char* kTemplateSizesNote =
    "Also, default frame sizes have been used.  They can be adjusted in the HTML code by changing the existing "
    "percentages or by using number of pixels.";
inline constexpr const char* kTemplatePropertiesNote =
    "Other frame properties can be added .  Check the help file for other properties that you can use.";

}  // namespace quillane
