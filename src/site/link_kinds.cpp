/*
 * Holds the two fixed tables that tell the link extractors which attribute of which tags holds a
 * link, and hands them out as spans over static storage that callers never own. The page table's
 * four rules are also the first four of the wide table, in the same order, so rule indexes 0 to 3
 * mean the same kind in both. A rule with an empty tag list matches any tag, which is how HREF and
 * BACKGROUND are found on every element.
 */
#include "site/link_kinds.h"

namespace quillane {

namespace {

// IFRAME is a frame too: its source was always found with the frames.
constexpr std::string_view kFrameTags[] = {"FRAME", "IFRAME"};
constexpr std::string_view kImageTags[] = {"IMG"};

// This order is the order PageCheck visits and lists kinds in: frame sources first, then links,
// background images and images.
constexpr LinkKindRule kPageLinkKinds[] = {
    {LinkKind::FrameSource, kFrameTags, "SRC"},
    {LinkKind::Link, {}, "HREF"},
    {LinkKind::BackgroundImage, {}, "BACKGROUND"},
    {LinkKind::Image, kImageTags, "SRC"},
};

constexpr std::string_view kScriptTags[] = {"SCRIPT"};
constexpr std::string_view kMediaTags[] = {"AUDIO", "VIDEO", "SOURCE", "TRACK"};
constexpr std::string_view kEmbedTags[] = {"EMBED"};
constexpr std::string_view kObjectTags[] = {"OBJECT"};
constexpr std::string_view kSrcSetTags[] = {"IMG", "SOURCE"};
constexpr std::string_view kPosterTags[] = {"VIDEO"};
constexpr std::string_view kStyleTags[] = {"STYLE"};

// The ElementCss rule has an empty attribute because it reads the STYLE element's content, not a
// value. IMG appears in both the SRC image rule and the SRCSET rule, so one IMG tag can yield
// links under two rules.
constexpr LinkKindRule kWideLinkKinds[] = {
    {LinkKind::FrameSource, kFrameTags, "SRC"},
    {LinkKind::Link, {}, "HREF"},
    {LinkKind::BackgroundImage, {}, "BACKGROUND"},
    {LinkKind::Image, kImageTags, "SRC"},
    {LinkKind::Script, kScriptTags, "SRC"},
    {LinkKind::Media, kMediaTags, "SRC"},
    {LinkKind::Embed, kEmbedTags, "SRC"},
    {LinkKind::Embed, kObjectTags, "DATA"},
    {LinkKind::Image, kSrcSetTags, "SRCSET", LinkForm::SrcSet},
    {LinkKind::Image, kPosterTags, "POSTER"},
    {LinkKind::Style, {}, "STYLE", LinkForm::CssUrls},
    {LinkKind::Style, kStyleTags, "", LinkForm::ElementCss},
};

}  // namespace

std::span<const LinkKindRule> PageLinkKinds() { return kPageLinkKinds; }

std::span<const LinkKindRule> WideLinkKinds() { return kWideLinkKinds; }

// SRCSET and POSTER links carry LinkKind::Image, so they count as images here too.
bool IsImageKind(LinkKind kind) { return kind == LinkKind::BackgroundImage || kind == LinkKind::Image; }

std::string_view LinkKindName(LinkKind kind) {
    switch (kind) {
        case LinkKind::FrameSource: return "frame";
        case LinkKind::Link: return "link";
        case LinkKind::BackgroundImage: return "background";
        case LinkKind::Image: return "image";
        case LinkKind::Script: return "script";
        case LinkKind::Media: return "media";
        case LinkKind::Embed: return "embed";
        case LinkKind::Style: return "style";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; it falls
    // back to the plain link name.
    return "link";
}

}  // namespace quillane
