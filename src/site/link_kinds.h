#pragma once
#include <span>
#include <string_view>

namespace quillane {

// What a page's link is for: the checks treat each kind by its own rules and
// list them kind by kind.
enum class LinkKind { FrameSource, Link, BackgroundImage, Image };

// One kind of link as it is found in a tag: the value of `attribute` in a tag
// named one of `tags` (any tag when there is none). Names compare without
// regard to letter case.
struct LinkKindRule {
    LinkKind kind;
    std::span<const std::string_view> tags;
    std::string_view attribute;
};

// The four kinds the page and site checks look for, in the order they are
// searched and listed: frame sources, links, background images, images.
std::span<const LinkKindRule> PageLinkKinds();

// Background images and images: their targets count as pictures.
bool IsImageKind(LinkKind kind);

}  // namespace quillane
