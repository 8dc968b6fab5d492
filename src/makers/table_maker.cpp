/*
 * Opens the Table Maker grid from the stored settings, inserts the finished table into the active
 * document, and turns a browsed image into an IMG tag for a cell. Settings and per-cell properties
 * live in ctx.makers and are shared with the Table Properties dialog.
 */
#include "makers/table_maker.h"

#include <algorithm>

#include "builders/browse_for_file.h"
#include "builders/image_file_filters.h"
#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

// Settings arrive holding R + 1 and C + 1, and this writes back R and C clamped to 0..max; for
// example rows 11 becomes 10. A second call on the same settings would shrink them again.
TableGridSize OpenTableGrid(TableSettings& settings) {
    settings.rows = static_cast<std::int16_t>(std::clamp(settings.rows - 1, 0, kMaxTableRows));
    settings.columns = static_cast<std::int16_t>(std::clamp(settings.columns - 1, 0, kMaxTableColumns));
    return {settings.rows, settings.columns};
}

bool InsertTable(AppContext& ctx, const CellTextGrid& texts) {
    DocumentView* view = ctx.activeDocument();
    if (!view) return false;
    SaveUndoSnapshot(ctx, *view);
    const std::string table = BuildTableHtml(ctx.makers.tableSettings, texts, ctx.makers.cellProperties, TableLayout::Editor);
    InsertText(*view, table, true);
    EditorControl& editor = view->editor();
    // Steps the caret back over the table's trailing line breaks so it sits just after the table's
    // text.
    editor.setSelStart(editor.selStart() - TrailingLineBreaks(ctx.makers.tableSettings));
    // Cleared only after a successful insert, so per-cell properties carry over until a table is
    // inserted.
    ctx.makers.cellProperties.clear();
    return true;
}

std::optional<std::string> BrowseCellImage(AppContext& ctx) {
    std::optional<std::string> reference = BrowseFromImageFolder(ctx, kImageFilter, 2, true);
    if (!reference) return std::nullopt;
    return "<IMG SRC=\"" + *reference + "\">";
}

}  // namespace quillane
