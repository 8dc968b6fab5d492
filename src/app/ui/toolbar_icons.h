#pragma once
#include <QIcon>
#include <QPalette>

namespace quillane {

struct ToolbarButton;

// The picture of a toolbar button: the desktop theme's icon where one fits,
// else the bundled drawing, its strokes in the palette's button-text colour
// (and the disabled text colour when disabled), so that it reads on light
// and dark themes alike.
QIcon ToolbarIcon(const ToolbarButton& button, const QPalette& palette);

}  // namespace quillane
