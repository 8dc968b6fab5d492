#include "site/link_kinds.h"

namespace quillane {

namespace {

// IFRAME is a frame too: its source was always found with the frames.
constexpr std::string_view kFrameTags[] = {"FRAME", "IFRAME"};
constexpr std::string_view kImageTags[] = {"IMG"};

constexpr LinkKindRule kPageLinkKinds[] = {
    {LinkKind::FrameSource, kFrameTags, "SRC"},
    {LinkKind::Link, {}, "HREF"},
    {LinkKind::BackgroundImage, {}, "BACKGROUND"},
    {LinkKind::Image, kImageTags, "SRC"},
};

}  // namespace

std::span<const LinkKindRule> PageLinkKinds() { return kPageLinkKinds; }

bool IsImageKind(LinkKind kind) { return kind == LinkKind::BackgroundImage || kind == LinkKind::Image; }

}  // namespace quillane
