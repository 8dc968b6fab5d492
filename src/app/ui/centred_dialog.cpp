/*
 * Base for the modal dialogs that size themselves to their contents and centre on the screen once,
 * on their first show.
 */
#include "app/ui/centred_dialog.h"

#include "platform/qt/screen_centre.h"

namespace quillane {

CentredDialog::CentredDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void CentredDialog::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        // Sized before centring so the centre uses the final size; later shows keep the dialog
        // where it was.
        adjustSize();
        CentreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

}  // namespace quillane
