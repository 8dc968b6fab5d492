#pragma once
#include "app/ui/centred_dialog.h"
#include "platform/shell.h"

class QCheckBox;

namespace quillane {

class HelpViewer;

// The start screen (mainmenu, "Quillane Main Menu"): four picture buttons
// and "Don't show this screen again". The two help buttons open their topics
// and leave the screen open; the others, and the close box, close it.
class StartScreenWindow : public CentredDialog {
    Q_OBJECT

public:
    StartScreenWindow(HelpViewer& help, QWidget* parent);
    // What it was closed with; read after exec().
    StartScreenAnswer answer() const;

private:
    QCheckBox* dontShow_;
    bool forBeginners_ = false;
};

}  // namespace quillane
