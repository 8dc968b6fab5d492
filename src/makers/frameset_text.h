#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Pieces both frameset generators share.

inline constexpr std::string_view kFramesNewLine = "\r\n";

// The NOFRAMES part, its one text line indented by `indent`; no line break
// before or after it.
std::string NoFramesBlock(std::string_view indent);

// `lines` joined with CR LF, without a trailing line break.
std::string JoinFrameLines(const std::vector<std::string>& lines);

}  // namespace quillane
