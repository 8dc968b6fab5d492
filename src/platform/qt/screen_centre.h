#pragma once
#include <QWidget>

namespace quillane {

// Puts a window, at its present size, in the middle of the primary screen's
// free area, as the program's dialogs open (not over the main window).
void CentreOnScreen(QWidget& window);

}  // namespace quillane
