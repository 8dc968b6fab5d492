#pragma once
#include <string>
#include <string_view>

namespace quillane {

// What the file pane does with a file, decided by the last four characters of
// its name: ".htm" or "html" is a page, ".gif" or ".jpg" a picture. So
// "photo.jpeg" is neither.
enum class PaneFileKind { Page, Image, Neither };

// The double-click reads the ending in any letter case; "Open file..." and the
// properties window read it as written (lower case only).
enum class LetterCase { Ignored, Exact };

PaneFileKind FileKindOf(std::string_view name, LetterCase letterCase);

// A folder of the pane and a file name in it: "/" + "index.htm" is
// "/index.htm", "/site" + "index.htm" is "/site/index.htm".
std::string PaneFilePath(const std::string& folder, const std::string& name);

}  // namespace quillane
