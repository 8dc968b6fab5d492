#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quillane {

// Text compared the way tags and settings are read: ASCII letters without
// regard to case, every other byte as it is (so lengths and positions never
// change).

// Finds `needle` in `haystack` from `from` on; std::string_view::npos when
// absent. An empty needle is found at `from` itself.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

// Whether both texts are the same.
bool SameNoCase(std::string_view a, std::string_view b);

// The text with its ASCII letters upper-cased or lower-cased.
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);

}  // namespace quillane
