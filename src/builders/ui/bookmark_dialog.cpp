/*
 * Builds the Anchor dialog, with Source filled from the editor's selection and Target for the
 * anchor name. OK saves an undo snapshot and passes the built tag to the base class's finish.
 * OpenBookmarkDialog runs it modally on the stack, so the dialog lives only for that call.
 */
#include "builders/ui/bookmark_dialog.h"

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

BookmarkDialog::BookmarkDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : LinkDialogBase(ctx, view, parent) {
    setObjectName("Anchor1");
    setWindowTitle("Anchor");

    QLabel* sourceLabel = NewLabel(this, "Label2", "Enter the text to be bookmarked:");
    source_ = NewTextBox(this, "Source");
    QLabel* targetLabel = NewLabel(this, "Label3", "Enter the Bookmark/Anchor name:");
    target_ = NewTextBox(this, "Target");
    QLabel* note =
        NewLabel(this, "Label1", "To insert the hypertext to link to a bookmark, use the 'Insert Hypertext' function.");
    note->setWordWrap(true);

    QPushButton* ok = addOkButton("Command1");
    QPushButton* cancel = addCancelButton("Command2");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(sourceLabel, 0, 0);
    layout->addWidget(source_, 1, 0);
    layout->addWidget(targetLabel, 2, 0);
    layout->addWidget(target_, 3, 0);
    layout->addWidget(note, 4, 0);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 5, 0);

    // The selection is read once, at construction; later changes to it are not seen.
    const std::string selection = view.editor().selText();
    SetLineEditBytes(source_, selection);
    // With the text given, the name is what is left to type.
    (selection.empty() ? source_ : target_)->setFocus();

    connect(ok, &QPushButton::clicked, this, &BookmarkDialog::ok);
}

BookmarkFields BookmarkDialog::fields() const { return {LineEditBytes(source_), LineEditBytes(target_)}; }

void BookmarkDialog::ok() {
    saveUndoSnapshot();
    // When finish reports failure, the dialog stays open and the focus goes to the name box for
    // another try.
    if (!finish(BuildBookmarkTag(fields()))) target_->setFocus();
}

void OpenBookmarkDialog(AppContext& ctx, DocumentView& view, QWidget* parent) {
    BookmarkDialog dialog(ctx, view, parent);
    dialog.exec();
}

}  // namespace quillane
