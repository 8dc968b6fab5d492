#pragma once

class QWidget;

namespace quillane {

struct AppContext;
class CommandTable;

// The frames maker: a new frames page, then the chooser and the dialog
// chosen there. Needs no open document.
void OpenFrameMaker(AppContext& ctx, QWidget* parent);

// Registers mnuFrameMaker, which the main toolbar's frames button runs too.
// The dialogs open over `parent`.
void RegisterFrameDialogs(CommandTable& table, QWidget* parent);

}  // namespace quillane
