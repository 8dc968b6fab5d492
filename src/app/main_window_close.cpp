/*
 * Closes each document window in turn and stops at the first one that stays open; the window
 * geometry is stored only after all of them have closed.
 */
#include "app/main_window_close.h"

#include <vector>

#include "app/settings/settings_store.h"
#include "context/app_context.h"

namespace quillane {

bool CloseMainWindow(AppContext& ctx) {
    std::vector<DocumentView*> windows = ctx.shell().documentWindows();
    for (DocumentView* w : windows) {
        if (!ctx.shell().closeDocumentWindow(*w)) return false;
    }
    SaveWindowGeometry(ctx);
    return true;
}

}  // namespace quillane
