#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace quillane {

// The checks read pages of at most this many bytes.
inline constexpr std::size_t kMaxCheckedPageBytes = 64000;
inline constexpr const char* kPageTooLargeMessage = "Site Tarrow cannot open documents larger than 64K.";

enum class PageReadStatus { Ok, CannotOpen, TooLarge };

struct PageText {
    PageReadStatus status = PageReadStatus::Ok;
    std::string text;          // the page without its comments
    std::uintmax_t size = 0;   // bytes on disk
    std::string message;       // "Can't open file: " + path, or the 64K message
    bool ok() const { return status == PageReadStatus::Ok; }
};

// Reads a page for checking. A pipe, socket or device is refused without
// waiting on it, like a file that cannot be opened.
PageText ReadCheckedPage(const std::string& path);

}  // namespace quillane
