#include "site/text_position.h"

#include <algorithm>
#include <cstring>

namespace quillane {

TextPositions::Position TextPositions::at(std::size_t offset) {
    offset = std::min(offset, text_.size());
    if (offset < offset_) *this = TextPositions(text_);  // asked out of order: walk again
    for (;;) {
        const void* found = std::memchr(text_.data() + offset_, '\n', offset - offset_);
        if (!found) break;
        const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
        ++line_;
        offset_ = newline + 1;
        columnAt_ = offset_;
        column_ = 1;
    }
    offset_ = offset;
    // Counted on from the last offset of the same line: a page of one long
    // line is walked once too.
    for (; columnAt_ < offset; ++columnAt_)
        if ((static_cast<unsigned char>(text_[columnAt_]) & 0xC0) != 0x80) ++column_;
    return {line_, column_};
}

}  // namespace quillane
