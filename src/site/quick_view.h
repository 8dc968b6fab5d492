#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "editor/text_encoding.h"

namespace quillane {

struct AppContext;

// Quick View shows files of at most this many bytes.
inline constexpr std::size_t kQuickViewMaxBytes = 64000;
inline constexpr const char* kQuickViewTooLarge = "Quillane cannot open documents larger than 64K.";

// A file as Quick View shows it: the text in the editor's UTF-8 and the
// encoding to write it back in.
struct QuickViewFile {
    std::string path;
    std::string text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// "Quick View  - " and the path (two spaces before the dash).
std::string QuickViewCaption(const std::string& path);

// Reads the current page for Quick View: nothing (and the user told why)
// when it cannot be opened or is over 64000 bytes.
std::optional<QuickViewFile> OpenQuickView(AppContext& ctx);

// "&Save" of Quick View: the viewed text, as it stands in the window, back to
// the viewed file, atomically and in the file's own encoding, nothing added.
// A text that is saved unedited leaves every byte as it was. False (and the
// user told why) when it cannot be written; the file is then unchanged.
bool SaveQuickView(AppContext& ctx, const QuickViewFile& file, const std::string& text);

}  // namespace quillane
