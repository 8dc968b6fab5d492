#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/text_encoding.h"

namespace quillane {

// What a recovery copy keeps of a document with unsaved changes: enough to
// put it back into a window after the program ended without closing it.
struct RecoveryCopy {
    // The document's file; none for an untitled one.
    std::optional<std::string> path;
    // The window's caption when the copy was written ("Untitled:N" or the path).
    std::string caption;
    TextEncoding encoding = TextEncoding::Utf8;
    std::size_t caret = 0;
    std::string text;
};

// The copy's file content: a short header of counted fields, then the text.
// Given in pieces so that a large text is written without joining it into a
// second copy.
struct EncodedRecoveryCopy {
    std::string header;
    std::string_view text;
};
EncodedRecoveryCopy EncodeRecoveryCopy(const std::optional<std::string>& path, const std::string& caption,
                                       TextEncoding encoding, std::size_t caret, std::string_view text);
// None for anything but a whole copy as EncodeRecoveryCopy writes it.
std::optional<RecoveryCopy> DecodeRecoveryCopy(std::string_view bytes);

}  // namespace quillane
