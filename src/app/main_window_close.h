#pragma once

namespace quillane {

struct AppContext;

// Closing the main window: every document window first; then the geometry
// is stored. False when a window stayed open, and then nothing is stored.
bool CloseMainWindow(AppContext& ctx);

}  // namespace quillane
