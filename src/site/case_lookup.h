#pragma once
#include <optional>
#include <string>

namespace quillane {

// The file that an absolute `path` names on a disk that ignores letter case:
// each missing name of the path is looked for in its folder without regard
// to case (ASCII letters). None when `path` exists as written or nothing
// matches.
std::optional<std::string> FindInOtherCase(const std::string& path);

}  // namespace quillane
