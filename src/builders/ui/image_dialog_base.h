#pragma once
#include "builders/ui/builder_dialog.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

struct AppContext;
struct ImageMessage;

// What the image, advanced image and image map dialogs add to the builder
// dialog: refusals of the image builders shown with the focus moved, and
// EditTagMode cleared however the dialog closes. No button is the default:
// Enter acts only where a dialog says so.
class ImageDialogBase : public BuilderDialog {
    Q_OBJECT

public:
    ImageDialogBase(AppContext& ctx, QWidget* parent);

protected:
    // A failed check: the message box, then the focus to the named control.
    void refuse(const ImageMessage& message);
};

}  // namespace quillane
