#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "makers/frame_layout.h"
#include "makers/frame_templates.h"
#include "platform/clock.h"

namespace quillane {

struct AppContext;
class DocumentView;

// The frameset page a new frames document starts with, created at `now`,
// with the page title (empty until the page properties have built one).
std::string FramesPageText(const DateTime& now, std::string_view title);
// How far before the end of that text the caret goes: the start of the line
// after the "Created on" comment, whatever the title holds.
inline constexpr std::size_t kFramesPageCaretFromEnd = 15;

// The start of the frames maker: a new maximized document with the frames
// page, its tags coloured whatever the colouring setting, unmodified, the
// editor focused and the caret after the comment line. The chooser follows.
DocumentView& NewFramesPage(AppContext& ctx);

// The browse buttons of the frame URLs: the file dialog over HTML files in
// the last image folder; the relative reference of the chosen file, whose
// folder becomes the last image folder. std::nullopt after Cancel.
inline constexpr const char* kFrameFileFilter = "All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html";
std::optional<std::string> BrowseFrameFile(AppContext& ctx);

// The template dialog's Done: the layout at `index` with the typed URLs
// replaces the active document's selection, then the document's tags are
// coloured. No undo snapshot. False with no document open.
bool InsertFrameTemplate(AppContext& ctx, int index, const TemplateUrls& urls);

// Asks for the frame definitions of a layout (the Frame Properties dialog):
// one per frame, or std::nullopt when cancelled.
using AskFrameDefinitions = std::function<std::optional<std::vector<std::string>>(const FrameGrid&)>;

// The Frame Maker's OK: takes the undo snapshot; refuses an undivided layout
// with its message; asks for the definitions; then the frameset replaces the
// active document's selection. True when inserted (the dialog closes).
bool FrameMakerOk(AppContext& ctx, const FrameLayoutFields& fields, const AskFrameDefinitions& askDefinitions);

}  // namespace quillane
