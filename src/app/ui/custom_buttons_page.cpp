/*
 * Builds the Preferences page for the five user-defined toolbar buttons: a grid row per button
 * with a caption box and an inserted-text box, above OK, Cancel and Help, whose clicks the owner
 * connects through the accessors. setFields and fields copy the texts as bytes into and out of the
 * boxes, entry k matching grid row k + 1.
 */
#include "app/ui/custom_buttons_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

CustomButtonsPage::CustomButtonsPage(QWidget* parent) : QWidget(parent) {
    QLabel* explanation = NewLabel(this, "Label1",
                                   "Type in the respective Button text and Insertted text in the appropriate boxes "
                                   "below to change buttons on the user-defined toolbox.");
    explanation->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(NewLabel(this, "Label2", "Text on Button"), 0, 1);
    grid->addWidget(NewLabel(this, "Label3", "Inserted Text"), 0, 2);
    // Row 0 holds the headings, so button k goes in row k + 1 and is labelled k + 4: k = 0 reads
    // "Button 4", k = 4 "Button 8".
    for (int k = 0; k < kUserButtonCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        captions_[i] = NewTextBox(this, QString("Text17(%1)").arg(k));
        texts_[i] = NewTextBox(this, QString("Text12(%1)").arg(k));
        grid->addWidget(NewCaption(this, QString("Button %1").arg(k + kFirstUserTextNumber), captions_[i]), k + 1, 0);
        grid->addWidget(captions_[i], k + 1, 1);
        grid->addWidget(texts_[i], k + 1, 2);
    }
    // The inserted-text column gets twice the spare width the caption column gets.
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(1, 1);

    ok_ = NewButton(this, "Command10", "&OK");
    cancel_ = NewButton(this, "Command9", "&Cancel");
    help_ = NewSideButton(this, "SSCommand2", "Help");
    help_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help_->setAccessibleName("Help");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(NewButtonRow({ok_, cancel_, help_}));
}

void CustomButtonsPage::setFields(const CustomButtonsPageFields& fields) {
    // fields.size() bounds the loop and must not exceed kUserButtonCount, the length of captions_
    // and texts_.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SetBoxBytes(captions_[i], fields[i].caption);
        SetBoxBytes(texts_[i], fields[i].text);
    }
}

CustomButtonsPageFields CustomButtonsPage::fields() const {
    CustomButtonsPageFields f;
    // The default-constructed f sets the count; each entry pairs the caption and the text of the
    // same row.
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = {BoxBytes(captions_[i]), BoxBytes(texts_[i])};
    return f;
}

}  // namespace quillane
