/*
 * Builds the MailTo dialog and runs it modally over the editor's selection. The selection becomes
 * the visible link text, and the focus starts in the email box. OK saves an undo snapshot and
 * passes the mailto build to the base class finish(), which inserts the snippet or shows its
 * message.
 */
#include "builders/ui/mailto_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "builders/link_builders.h"
#include "builders/ui/dialog_widgets.h"
#include "builders/ui/line_edit_bytes.h"
#include "context/app_context.h"

namespace quillane {

MailtoDialog::MailtoDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : LinkDialogBase(ctx, view, parent) {
    setObjectName("MailToForm");
    setWindowTitle("MailTo:");

    QLabel* emailLabel = NewLabel(this, "Label1", "Enter email address here:");
    email_ = NewTextBox(this, "Email");
    QLabel* textLabel = NewLabel(this, "Label2", "Enter text that will appear as hypertext on the Web page:");
    text_ = NewTextBox(this, "MailToText");

    QPushButton* ok = addOkButton("Command1");
    QPushButton* cancel = addCancelButton("Command2");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(emailLabel, 0, 0);
    layout->addWidget(email_, 1, 0);
    layout->addWidget(textLabel, 2, 0);
    layout->addWidget(text_, 3, 0);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 4, 0);

    // The selection fills the text box, but the address is still to be typed, so the email box
    // takes the focus.
    SetLineEditBytes(text_, view.editor().selText());
    email_->setFocus();

    connect(ok, &QPushButton::clicked, this, &MailtoDialog::ok);
}

MailtoFields MailtoDialog::fields() const { return {LineEditBytes(email_), LineEditBytes(text_)}; }

void MailtoDialog::ok() {
    // The snapshot is taken before the build, and even when finish then reports a message and
    // keeps the dialog open.
    saveUndoSnapshot();
    finish(BuildMailtoTag(fields()));
}

void OpenMailtoDialog(AppContext& ctx, DocumentView& view, QWidget* parent) {
    MailtoDialog dialog(ctx, view, parent);
    dialog.exec();
}

}  // namespace quillane
