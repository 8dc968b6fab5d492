/*
 * Keeps a fixed table of the site manager's button tooltips and places each box relative to its
 * button, in twips. The window looks up a tip by the button's object name, asks here for the box's
 * rectangle, and converts that rectangle to pixels.
 */
#include "site/site_tooltips.h"

#include <array>

namespace quillane {

namespace {

using P = SiteToolTipPlacement;

// Each entry gives button, box, text, width in twips and placement; the window trims the trailing
// space of the text when measuring it.
constexpr auto kToolTips = std::to_array<SiteToolTip>({
    {"SSCommand1", "txtToolTip2", "View Web page with Browser ", 2200, P::RightOfButton},
    {"SSCommand27", "txtToolTip2", "Open Web page with Quillane ", 2600, P::RightOfButton},
    {"SSCommand2", "txtToolTip2", "Global Replace", 1200, P::RightOfButton},
    {"Command2", "txtToolTip", "Select main page of site and click here to check entire Web site", 4750,
     P::AboveButton},
});

}  // namespace

std::span<const SiteToolTip> SiteToolTips() { return kToolTips; }

// A linear search that returns the first entry whose button name matches.
const SiteToolTip* FindSiteToolTip(std::string_view button) {
    for (const SiteToolTip& tip : kToolTips)
        if (tip.button == button) return &tip;
    return nullptr;
}

// A button at left 120 with width 500 gives a box whose left is 655, beside it. Above a button at
// top 3000 with height 375, the box's top is 2590 and its left is the button's middle.
TwipsRect PlaceSiteToolTip(const SiteToolTip& tip, const TwipsRect& button) {
    TwipsRect box{0, 0, tip.width, kSiteToolTipHeight};
    switch (tip.placement) {
        case P::RightOfButton:
            box.top = button.top;
            box.left = button.left + button.width + 35;
            break;
        case P::AboveButton:
            box.top = button.top - button.height - 35;
            box.left = button.left + button.width / 2;
            break;
    }
    return box;
}

}  // namespace quillane
