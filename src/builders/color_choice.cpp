/*
 * Runs the platform colour dialog and converts colours between RGB, six-digit hex text and a
 * packed number. ReadableInk picks black or white ink for a background. InsertChosenColor connects
 * the dialog to the editor: it inserts "#" plus the hex text into the active document.
 * RegisterColorCommands binds that to the SSCommand42 command.
 */
#include "builders/color_choice.h"

#include <optional>

#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/insertion.h"

namespace quillane {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Any non-hex character reads as 0 instead of failing.
    return 0;
}

// The byte written by the two digits starting at `first`; a digit beyond the
// end of the text counts as 0.
std::uint8_t PairValue(std::string_view text, std::size_t first) {
    int high = first < text.size() ? HexDigitValue(text[first]) : 0;
    int low = first + 1 < text.size() ? HexDigitValue(text[first + 1]) : 0;
    return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace

ColorChoice ChooseColor(AppContext& ctx) {
    ColorChoice choice;
    std::optional<Rgb> color = ctx.platform.dialogs.chooseColor(std::nullopt);
    // On cancel the choice is returned as constructed; cancelled is set false only past this
    // point.
    if (!color) return choice;
    choice.cancelled = false;
    choice.number = RgbToColorNumber(*color);
    choice.text = RgbToHexText(*color);
    return choice;
}

Rgb HexColorToRGB(std::string_view text) {
    // Empty text gives light grey (192,192,192). Short text is padded with zeros, so "F0" gives
    // (240,0,0). Characters past the sixth are ignored.
    if (text.empty()) return Rgb{192, 192, 192};
    return Rgb{PairValue(text, 0), PairValue(text, 2), PairValue(text, 4)};
}

Rgb ReadableInk(Rgb background) {
    // Weighted brightness scaled by 1000. Yellow (255,255,0) gives 225930, at least 128000, so the
    // ink is black. Blue (0,0,255) gives 29070, so the ink is white.
    const int brightness = 299 * background.r + 587 * background.g + 114 * background.b;
    return brightness >= 1000 * 128 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

std::string RgbToHexText(Rgb color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t byte : {color.r, color.g, color.b}) {
        // Uppercase digits, high nibble first: (255,128,0) gives "FF8000".
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

std::uint32_t RgbToColorNumber(Rgb color) {
    // Red goes in the low byte and blue in the third: (255,128,0) gives 0x0080FF.
    return static_cast<std::uint32_t>(color.r) | (static_cast<std::uint32_t>(color.g) << 8) |
           (static_cast<std::uint32_t>(color.b) << 16);
}

void InsertChosenColor(AppContext& ctx) {
    DocumentView* view = ctx.activeDocument();
    // Without an active document nothing happens, and the dialog is not even shown.
    if (!view) return;
    ColorChoice choice = ChooseColor(ctx);
    if (!choice.cancelled) InsertText(*view, "#" + choice.text, true);
}

void RegisterColorCommands(CommandTable& table) {
    table.add("SSCommand42", [](AppContext& ctx, DocumentView*) { InsertChosenColor(ctx); });
}

}  // namespace quillane
