/*
 * Builds the modeless Find dialog on the shared search base, adding the text box and the Find and
 * Cancel buttons. Find hands the box's text to FindDialogFind and leaves the dialog open; Cancel,
 * Escape and the close box all go through reject, which reports the text and case state to
 * FindDialogCancel before closing.
 */
#include "editor/ui/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "editor/find_replace.h"

namespace quillane {

FindDialog::FindDialog(AppContext& ctx, QWidget* parent) : SearchDialogBase(ctx, parent) {
    setObjectName("frmFind");
    setWindowTitle("Find");

    QLabel* label = NewLabel(this, "Label1", "Fi&nd What:");
    text1_ = NewTextBox(this, "Text1");
    label->setBuddy(text1_);

    find_ = NewButton(this, "cmdFind", "&Find");
    find_->setDefault(true);
    // Disabled because the box starts empty; the textChanged connection below keeps it in step
    // from then on.
    find_->setEnabled(false);
    QPushButton* cancel = NewButton(this, "cmdcancel", "&Cancel");

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(text1_, 0, 1, 1, 2);
    layout->addWidget(direction_, 1, 1);
    layout->addWidget(matchCase_, 1, 2, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(find_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 3, 2, 1);

    // The box to type in first, then the options and the buttons.
    setTabOrder(text1_, up_);
    setTabOrder(up_, down_);
    setTabOrder(down_, matchCase_);
    setTabOrder(matchCase_, find_);
    setTabOrder(find_, cancel);

    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) { find_->setEnabled(!text.isEmpty()); });
    connect(find_, &QPushButton::clicked, this, [this] { FindDialogFind(ctx_, text1_->text().toStdString()); });
    connect(cancel, &QPushButton::clicked, this, &FindDialog::reject);
}

void FindDialog::setFindText(const QString& text) {
    text1_->setText(text);
    // Set here as well, since setText raises textChanged only when the text differs from what the
    // box already holds.
    find_->setEnabled(!text.isEmpty());
    // Typing goes into the box at once and replaces what it was opened with.
    text1_->selectAll();
    text1_->setFocus();
}

void FindDialog::reject() {
    // Every way out of the dialog passes here, so the cancel report is made once per close.
    FindDialogCancel(ctx_, text1_->text().toStdString(), matchCase_->isChecked());
    QDialog::reject();
}

}  // namespace quillane
