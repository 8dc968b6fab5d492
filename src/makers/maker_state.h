#pragma once
#include "makers/cell_properties.h"
#include "makers/table_settings.h"

namespace quillane {

// What the table makers keep between their dialogs. The program's context
// holds one (AppContext::makers).
struct MakerState {
    // TableSettings: the table the Table Properties dialog described, which
    // the Table Maker builds. CellProperties: the Table Maker's per-cell
    // properties, kept from one table to the next until its Done.
    TableSettings tableSettings;
    CellProperties cellProperties;
};

}  // namespace quillane
