/*
 * Turns a document's recovery state into a plain-text file format and parses it back.
 * EncodeRecoveryCopy writes a fixed first line, then either a counted path field or the word
 * "untitled", the counted caption, the encoding, the caret, and a "text <size>" line. The text
 * itself is handed back as a separate piece. DecodeRecoveryCopy reads the same order through
 * Reader, which consumes its view from the front and rejects any deviation, so a truncated or
 * extended file yields no copy. Path, caption and text carry byte counts, so line ends inside them
 * need no escaping.
 */
#include "editor/recovery_copy.h"

#include <algorithm>
#include <charconv>

namespace quillane {

namespace {

constexpr std::string_view kMagic = "Quillane recovery copy 1\n";

// "name <count>\n" followed by that many bytes and a line end.
void PutField(std::string& out, std::string_view name, std::string_view value) {
    // The byte count comes first so a value may hold line ends; e.g. the caption "a\nb" is written
    // as "caption 3\na\nb\n".
    out.append(name).append(" ").append(std::to_string(value.size())).append("\n");
    out.append(value).append("\n");
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool literal(std::string_view s) {
        // substr stops at the end, so a shorter remainder simply fails to compare equal.
        if (rest_.substr(0, s.size()) != s) return false;
        rest_.remove_prefix(s.size());
        return true;
    }
    std::optional<std::size_t> number() {
        std::size_t n = 0;
        // from_chars takes digits only, with no sign or spaces; an overflowing number gives an
        // error code and is treated as no number.
        auto [end, ec] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), n);
        if (ec != std::errc() || end == rest_.data()) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return n;
    }
    // A counted field of the given name; `last` fields end the file instead
    // of a line end.
    std::optional<std::string_view> field(std::string_view name, bool last = false) {
        if (!literal(name) || !literal(" ")) return std::nullopt;
        auto n = number();
        // The count must fit into what remains, so a truncated file fails here instead of reading
        // past its end.
        if (!n || !literal("\n") || *n > rest_.size()) return std::nullopt;
        std::string_view value = rest_.substr(0, *n);
        rest_.remove_prefix(*n);
        // For the last field nothing may follow; e.g. a 5-byte text with one more byte after it is
        // rejected.
        if (last ? !rest_.empty() : !literal("\n")) return std::nullopt;
        return value;
    }

private:
    std::string_view rest_;
};

}  // namespace

EncodedRecoveryCopy EncodeRecoveryCopy(const std::optional<std::string>& path, const std::string& caption,
                                       TextEncoding encoding, std::size_t caret, std::string_view text) {
    EncodedRecoveryCopy out;
    std::string& h = out.header;
    h.append(kMagic);
    if (path)
        PutField(h, "path", *path);
    else
        h.append("untitled\n");
    PutField(h, "caption", caption);
    // Every encoding other than Windows1252 is written as utf-8.
    h.append("encoding ").append(encoding == TextEncoding::Windows1252 ? "windows-1252" : "utf-8").append("\n");
    h.append("caret ").append(std::to_string(caret)).append("\n");
    // Only the length goes into the header. The text's bytes follow it directly, with no line end
    // after them, so the decoder reads "text" as the last field.
    h.append("text ").append(std::to_string(text.size())).append("\n");
    out.text = text;
    return out;
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(std::string_view bytes) {
    Reader in(bytes);
    RecoveryCopy copy;
    if (!in.literal(kMagic)) return std::nullopt;
    // A copy is either untitled or has a path field; an untitled one leaves path as std::nullopt.
    if (!in.literal("untitled\n")) {
        auto path = in.field("path");
        if (!path) return std::nullopt;
        copy.path = std::string(*path);
    }
    auto caption = in.field("caption");
    if (!caption) return std::nullopt;
    copy.caption = std::string(*caption);
    // Only the two spellings EncodeRecoveryCopy writes are accepted.
    if (in.literal("encoding windows-1252\n"))
        copy.encoding = TextEncoding::Windows1252;
    else if (!in.literal("encoding utf-8\n"))
        return std::nullopt;
    if (!in.literal("caret ")) return std::nullopt;
    auto caret = in.number();
    if (!caret || !in.literal("\n")) return std::nullopt;
    auto text = in.field("text", true);
    if (!text) return std::nullopt;
    copy.text = std::string(*text);
    // A caret beyond the text is clamped; e.g. caret 12 with a 10-byte text becomes 10.
    copy.caret = std::min(*caret, copy.text.size());
    return copy;
}

}  // namespace quillane
