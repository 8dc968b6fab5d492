#pragma once
#include <span>
#include <string_view>

namespace quillane {

// What a page's link is for: the checks treat each kind by its own rules and
// list them kind by kind.
enum class LinkKind {
    FrameSource,
    Link,
    BackgroundImage,
    Image,
    // Found by the command-line check only.
    Script,  // SRC of SCRIPT
    Media,   // SRC of AUDIO, VIDEO, SOURCE, TRACK
    Embed,   // SRC of EMBED, DATA of OBJECT
    Style,   // url(...) in a STYLE element or a style= attribute
};

// How a value holds its links.
enum class LinkForm {
    Value,         // the whole value is one link
    SrcSet,        // "a.jpg 1x, b.jpg 2x": the first word of each candidate
    CssUrls,       // every url(...) of the value
    ElementCss,    // every url(...) of the element's content (STYLE)
};

// One kind of link as it is found in a tag: the value of `attribute` in a tag
// named one of `tags` (any tag when there is none). Names compare without
// regard to letter case. An ElementCss rule has no attribute.
struct LinkKindRule {
    LinkKind kind;
    std::span<const std::string_view> tags;
    std::string_view attribute;
    LinkForm form = LinkForm::Value;
};

// The four kinds the page and site checks look for, in the order they are
// searched and listed: frame sources, links, background images, images.
std::span<const LinkKindRule> PageLinkKinds();

// The same four and what today's pages link with besides: scripts, style
// sheets and icons (HREF of LINK, already a link), media, embedded objects,
// SRCSET candidates, posters and url(...) in style.
std::span<const LinkKindRule> WideLinkKinds();

// Background images and images: their targets count as pictures.
bool IsImageKind(LinkKind kind);

// A short lower-case name of the kind for reports: "frame", "link",
// "background", "image", "script", "media", "embed", "style".
std::string_view LinkKindName(LinkKind kind);

}  // namespace quillane
