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

std::size_t OffsetOfPosition(std::string_view text, std::size_t line, std::size_t column) {
    std::size_t at = 0;
    for (std::size_t l = 1; l < line; ++l) {
        const std::size_t newline = text.find('\n', at);
        if (newline == std::string_view::npos) return text.size();
        at = newline + 1;
    }
    // Column 1 is the line's first character; each further one starts at a
    // byte that does not continue a UTF-8 sequence.
    for (std::size_t c = 1; c < column && at < text.size() && text[at] != '\n' && text[at] != '\r'; ++c) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

}  // namespace quillane
