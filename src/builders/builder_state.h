#pragma once
#include <optional>
#include <string>

#include "builders/meta_tags.h"

namespace quillane {

// What the builders' dialogs remember from one use to the next. The
// program's context holds one (AppContext::builders).
struct BuilderState {
    // The BODY attributes held by the page-properties builder (new-page text).
    std::string bodyAttributes;
    // The page title last built by the page-properties OK and the META lines
    // of the last META Tags OK; the toolbar's new page writes them.
    std::string pageTitle;
    MetaLines metaLines;

    // The last image folder, where the image browse buttons start. Unset until
    // an image is first browsed: the ImageDirectory setting stands for it.
    std::optional<std::string> lastImageFolder;
    // The image-map dialog's shape name ("Circle", "Rect", "Poly"; empty until
    // a shape button is first pressed). Kept for the whole run.
    std::string imageMapShape;
};

}  // namespace quillane
