/*
 * Each mouse move over an editor resets the help panel, shows the clock's current time and hides
 * the tooltip.
 */
#include "editor/editor_mouse.h"

#include "context/app_context.h"
#include "text/date_format.h"

namespace quillane {

void OnEditorMouseMove(AppContext& ctx) {
    ctx.shell().setStatusText(StatusPanel::Help, "Press F1 for Help");
    ctx.shell().setStatusText(StatusPanel::Time, FormatTime(ctx.platform.clock.now()));
    ctx.shell().hideToolTip();
}

}  // namespace quillane
