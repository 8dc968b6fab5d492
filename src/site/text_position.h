#pragma once
#include <cstddef>
#include <string_view>

namespace quillane {

// Line and column (both from 1, the column in characters of UTF-8, any other
// byte counting as one) of byte offsets in a text, asked for in increasing
// order so that a whole page is walked once.
class TextPositions {
public:
    explicit TextPositions(std::string_view text) : text_(text) {}

    struct Position {
        std::size_t line = 1;
        std::size_t column = 1;
    };
    Position at(std::size_t offset);

private:
    std::string_view text_;
    std::size_t offset_ = 0;     // where the walk stands
    std::size_t line_ = 1;
    std::size_t columnAt_ = 0;   // byte offset in the current line whose column is known
    std::size_t column_ = 1;
};

// The byte offset of a line and column (from 1, the column in characters as
// TextPositions counts them). A line past the end gives the end of the text;
// a column past the end of its line, the end of the line.
std::size_t OffsetOfPosition(std::string_view text, std::size_t line, std::size_t column);

}  // namespace quillane
