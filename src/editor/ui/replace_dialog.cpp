/*
 * Builds the modeless Replace dialog on the shared search base, with find and replacement boxes
 * and four buttons. Each button hands the current texts to a ReplaceDialog function of the
 * find-and-replace code; updateButtons keeps the buttons in step with which boxes hold text.
 * setFindText fills the find box and rebuilds the whole tab order so either box can come first,
 * and reject reports the find text and case state before closing.
 */
#include "editor/ui/replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "editor/find_replace.h"
#include "platform/qt/screen_centre.h"

namespace quillane {

ReplaceDialog::ReplaceDialog(AppContext& ctx, QWidget* parent) : SearchDialogBase(ctx, parent) {
    setObjectName("Replace");
    setWindowTitle("Replace");

    QLabel* findLabel = NewLabel(this, "Label1", "Fi&nd:");
    text1_ = NewTextBox(this, "Text1");
    findLabel->setBuddy(text1_);
    QLabel* replaceLabel = NewLabel(this, "Label2", "Re&place:");
    text2_ = NewTextBox(this, "Text2");
    replaceLabel->setBuddy(text2_);

    findNext_ = NewButton(this, "Command1", "&Find Next");
    findNext_->setDefault(true);
    replace_ = NewButton(this, "Command2", "&Replace");
    replaceAll_ = NewButton(this, "Command3", "Replace &All");
    cancel_ = NewButton(this, "Command4", "&Cancel");
    // All three start disabled because both boxes start empty.
    findNext_->setEnabled(false);
    replace_->setEnabled(false);
    replaceAll_->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(text1_, 0, 1, 1, 2);
    layout->addWidget(replaceLabel, 1, 0);
    layout->addWidget(text2_, 1, 1, 1, 2);
    layout->addWidget(direction_, 2, 1);
    layout->addWidget(matchCase_, 2, 2, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    buttons->addWidget(replace_);
    buttons->addWidget(replaceAll_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 3, 3, 1);

    // Either box changing refreshes all three buttons.
    connect(text1_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(text2_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(findNext_, &QPushButton::clicked, this, [this] { ReplaceDialogFindNext(ctx_, findText()); });
    connect(replace_, &QPushButton::clicked, this,
            [this] { ReplaceDialogReplace(ctx_, findText(), replacementText()); });
    connect(replaceAll_, &QPushButton::clicked, this,
            [this] { ReplaceDialogReplaceAll(ctx_, findText(), replacementText()); });
    connect(cancel_, &QPushButton::clicked, this, &ReplaceDialog::reject);

    adjustSize();
    CentreOnScreen(*this);
}

std::string ReplaceDialog::findText() const { return text1_->text().toStdString(); }
std::string ReplaceDialog::replacementText() const { return text2_->text().toStdString(); }

void ReplaceDialog::updateButtons() {
    // Example: Text1 "a" with Text2 empty enables Find Next only; once Text2 holds "b", all three
    // are enabled.
    const bool find = !text1_->text().isEmpty();
    findNext_->setEnabled(find);
    // An empty replacement is not possible.
    replace_->setEnabled(find && !text2_->text().isEmpty());
    // Replace All follows the same rule as Replace.
    replaceAll_->setEnabled(replace_->isEnabled());
}

void ReplaceDialog::setFindText(const QString& text, bool replacementFirst) {
    text1_->setText(text);
    // Called directly because setText raises textChanged only when the text changes.
    updateButtons();
    QWidget* first = replacementFirst ? text2_ : text1_;
    QWidget* second = replacementFirst ? text1_ : text2_;
    // The whole chain is set again each time, so a later call with the other flag wins.
    setTabOrder(first, second);
    setTabOrder(second, up_);
    setTabOrder(up_, down_);
    setTabOrder(down_, matchCase_);
    setTabOrder(matchCase_, findNext_);
    setTabOrder(findNext_, replace_);
    setTabOrder(replace_, replaceAll_);
    setTabOrder(replaceAll_, cancel_);
    first->setFocus();
}

void ReplaceDialog::reject() {
    // Escape, the close box and Cancel all pass here.
    ReplaceDialogCancel(ctx_, findText(), matchCase_->isChecked());
    QDialog::reject();
}

}  // namespace quillane
