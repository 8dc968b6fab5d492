/*
 * Builds the Form Elements dialog around one FormFieldPanel fixed on a single field type. The
 * panel does all the inserting; the dialog's own buttons only close it, Done by accepting and
 * Cancel by rejecting.
 */
#include "makers/ui/form_elements_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "makers/ui/form_field_panel.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

FormElementsDialog::FormElementsDialog(AppContext& ctx, FormFieldType type, QWidget* parent) : MakerDialog(ctx, parent) {
    setObjectName("FormStuff");
    setWindowTitle("Form Elements");

    auto* panel = new FormFieldPanel(ctx, FormDialogKind::FormElements, this);
    QPushButton* done = NewButton(this, "Command2", "&Done");
    QPushButton* cancel = NewButton(this, "Command1", "&Cancel");
    QPushButton* help = addHelpButton();
    // Neither close button takes the default on focus, so Enter stays with the panel's button that
    // writes the next piece.
    for (QPushButton* button : {done, cancel}) button->setAutoDefault(false);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    // choose gives the panel its state, so from here firstInput returns a widget rather than null.
    panel->choose(type);
    if (QWidget* first = panel->firstInput()) first->setFocus();
}

}  // namespace quillane
