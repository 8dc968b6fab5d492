/*
 * Converts the selected text into an HTML bulleted list or a table, splitting lines only at CR LF
 * pairs. ConvertSelection is the entry point: it refuses the None option and replaces the active
 * document's selection with the converted text. Output lines are joined with CR LF.
 */
#include "makers/text_conversion.h"

#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Both characters must be present, so a lone CR or LF stays inside the item text.
bool CrLfAt(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n';
}

}  // namespace

// The end-of-text test comes before the CR LF test. "a\r\nb" gives <UL>, <LI>a, <LI>b, </UL> on
// four lines. A trailing CR LF adds no empty item, and empty text gives just <UL> and </UL>.
std::string ConvertToList(std::string_view text) {
    std::string out = "<UL>";
    std::string item;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 == text.size()) {
            item += text[i];
            out += std::string(kCrLf) + "<LI>" + item;
        } else if (CrLfAt(text, i)) {
            out += std::string(kCrLf) + "<LI>" + item;
            item.clear();
            ++i;
        } else {
            item += text[i];
        }
    }
    out += kCrLf;
    out += "</UL>";
    return out;
}

// The delimiter is tested first, then end of text, then CR LF. With ',' the text "a,b\r\nc" gives
// two rows: cells a and b, then cell c. Delimiters next to each other give empty cells, and spaces
// after a comma stay in the cell.
std::string ConvertToTable(std::string_view text, char delimiter) {
    std::string out = "<TABLE>";
    out += kCrLf;
    std::string cell;
    std::string row;
    // Whether the current line has begun (a cell was closed by a delimiter).
    bool lineOpen = false;
    auto closeCell = [&] {
        // Each cell goes on its own line, indented two tabs inside its TR.
        row += std::string(kCrLf) + "\t\t<TD>" + cell + "</TD>";
        cell.clear();
    };
    auto completeLine = [&] {
        out += "\t<TR>" + row + "</TR>" + std::string(kCrLf);
        row.clear();
        lineOpen = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == delimiter) {
            closeCell();
            lineOpen = true;
        } else if (i + 1 == text.size()) {
            cell += c;
            closeCell();
            completeLine();
        } else if (CrLfAt(text, i)) {
            closeCell();
            completeLine();
            ++i;
        } else {
            cell += c;
        }
    }
    // A text ending in the delimiter: its last line still goes into the table,
    // with the empty cell after the delimiter, as any line ending in it does.
    if (lineOpen) {
        closeCell();
        completeLine();
    }
    out += "</TABLE>";
    return out;
}

std::string ConvertText(std::string_view text, ConvertOption option) {
    switch (option) {
        case ConvertOption::SpaceDelimited: return ConvertToTable(text, ' ');
        case ConvertOption::TabDelimited: return ConvertToTable(text, '\t');
        case ConvertOption::CommaDelimited: return ConvertToTable(text, ',');
        case ConvertOption::List: return ConvertToList(text);
        case ConvertOption::None: break;
    }
    // None, or a value outside the enumerators, gives an empty string.
    return {};
}

bool ConvertSelection(AppContext& ctx, ConvertOption option) {
    // Returning false keeps the dialog open so an option can still be chosen.
    if (option == ConvertOption::None) {
        ctx.messages().say(kSelectOptionMessage);
        return false;
    }
    // With no document open nothing is inserted, but true is still returned and the dialog closes.
    if (DocumentView* view = ctx.activeDocument())
        InsertText(*view, ConvertText(view->editor().selText(), option), true);
    return true;
}

}  // namespace quillane
