#pragma once

namespace quillane {

struct AppContext;

// The mouse moved over a document's editor: the help panel shows its default
// line, the time panel the current time, and the toolbar's tooltip goes.
void OnEditorMouseMove(AppContext& ctx);

}  // namespace quillane
