/*
 * Builds the Marquee dialog, which wraps the text box's contents in one MARQUEE element and puts
 * it in place of the editor's selection. The constructor lays out the widgets and wires three
 * combo boxes so that each user choice is translated at once and cached in alignValue_,
 * behaviorValue_ or loopValue_. fields() gathers those cached strings together with the bytes of
 * the text boxes. ok() hands them to BuildMarqueeTag and then to the base class's insert. Select
 * opens a colour chooser that fills the background box and paints the swatch.
 */
#include "builders/ui/marquee_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "builders/color_choice.h"
#include "builders/ui/color_swatch.h"
#include "builders/ui/dialog_widgets.h"
#include "editor/document_view.h"
#include "editor/insertion.h"
#include "platform/editor_control.h"

namespace quillane {

MarqueeDialog::MarqueeDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : MultimediaDialogBase(ctx, view, parent) {
    setObjectName("Marquee");
    setWindowTitle("Marquee");

    text_ = NewTextBox(this, "Text1");
    auto* direction = new QGroupBox("Direction", this);
    direction->setObjectName("Frame1");
    left_ = new QRadioButton("Left", direction);
    left_->setObjectName("SSOption1");
    right_ = new QRadioButton("Right", direction);
    right_->setObjectName("SSOption2");
    auto* group = new QButtonGroup(direction);
    group->addButton(left_);
    group->addButton(right_);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(left_);
    directionLayout->addWidget(right_);

    behavior_ = NewDropDownList(this, "Combo2", {"Scroll(Default)", "Slide", "Alternate"});
    align_ = NewDropDownList(this, "Combo1", {"None", "Top", "Middle", "Bottom(Default)"});
    loop_ = NewEditableCombo(this, "Combo3", {"None", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Infinite"});
    height_ = NewTextBox(this, "Text2");
    width_ = NewTextBox(this, "Text3");
    vspace_ = NewTextBox(this, "Text6");
    hspace_ = NewTextBox(this, "Text7");
    scrollAmount_ = NewTextBox(this, "Text8");
    scrollDelay_ = NewTextBox(this, "Text9");
    bgColor_ = NewTextBox(this, "Text4");
    QPushButton* select = NewSideButton(this, "Command4", "&Select...");
    swatch_ = new ColorSwatch(this, QSize(24, 24));
    swatch_->setObjectName("Text5");

    QPushButton* ok = NewSideButton(this, "Command1", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command2", "&Cancel");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    int row = 0;
    layout->addWidget(NewLabel(this, "Label13", "Only Internet Explorer supports the MARQUEE tag."), row++, 0, 1, 4);
    layout->addWidget(NewLabel(this, "Label1", "Enter text you wish to scroll in your marquee:"), row++, 0, 1, 4);
    layout->addWidget(text_, row++, 0, 1, 4);
    layout->addWidget(NewLabel(this, "Label12", "The items below are all optional attributes."), row++, 0, 1, 4);
    layout->addWidget(direction, row++, 0, 1, 4);
    // The nine optional attributes are laid out two per row: a caption and its widget in columns
    // 0–1, then the next pair in columns 2–3.
    const std::pair<const char*, QWidget*> pairs[] = {
        {"Behavior:", behavior_}, {"Align:", align_},     {"Loop:", loop_},           {"Height:", height_},
        {"Width:", width_},       {"Vspace:", vspace_},   {"Hspace:", hspace_},       {"ScrollAmount:", scrollAmount_},
        {"ScrollDelay:", scrollDelay_},
    };
    int column = 0;
    for (const auto& [caption, widget] : pairs) {
        layout->addWidget(new QLabel(caption, this), row, column);
        layout->addWidget(widget, row, column + 1);
        // column alternates between 0 and 2, and row advances after every second pair. With nine
        // pairs, ScrollDelay ends up alone in column 0 of the fifth row and column is left at 2,
        // so the check after the loop moves past that half-filled row before the background colour
        // row is placed.
        column = column == 0 ? 2 : 0;
        if (column == 0) ++row;
    }
    if (column != 0) ++row;
    layout->addWidget(new QLabel("Background Color:", this), row, 0);
    layout->addWidget(bgColor_, row, 1);
    layout->addWidget(select, row, 2);
    layout->addWidget(swatch_, row++, 3);
    layout->addLayout(NewButtonRow({ok, cancel, help}), row, 0, 1, 4);

    // activated is emitted only for picks the user makes, not for programmatic index changes.
    // alignValue_ therefore stays empty until the user picks an item, even though the list shows
    // one; the behavior combo works the same way.
    connect(align_, &QComboBox::activated, this,
            [this](int index) { alignValue_ = MarqueeAlignValue(align_->itemText(index).toStdString()); });
    connect(behavior_, &QComboBox::activated, this,
            [this](int index) { behaviorValue_ = MarqueeBehaviorValue(behavior_->itemText(index).toStdString()); });
    // The loop value can come from a picked item (through LoopValue) or from typed text (through
    // TypedLoopValue); whichever happened last is what fields() reports.
    connect(loop_, &EditableComboBox::chosen, this,
            [this](int index) { loopValue_ = LoopValue(loop_->itemText(index).toStdString()); });
    connect(loop_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { loopValue_ = TypedLoopValue(text.toStdString()); });
    connect(select, &QPushButton::clicked, this, &MarqueeDialog::chooseColor);
    connect(ok, &QPushButton::clicked, this, &MarqueeDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The text box starts with the editor's current selection, which OK later replaces with the
    // element.
    SetBoxBytes(text_, view.editor().selText());
    text_->setFocus();
}

// The combo values come from the cached strings rather than the combos' current text. Only the
// Left button is recorded, so Right ticked and neither ticked both give left == false.
MarqueeFields MarqueeDialog::fields() const {
    MarqueeFields f;
    f.text = BoxBytes(text_);
    f.left = left_->isChecked();
    f.alignValue = alignValue_;
    f.behaviorValue = behaviorValue_;
    f.loopValue = loopValue_;
    f.height = BoxBytes(height_);
    f.width = BoxBytes(width_);
    f.vspace = BoxBytes(vspace_);
    f.hspace = BoxBytes(hspace_);
    f.scrollAmount = BoxBytes(scrollAmount_);
    f.scrollDelay = BoxBytes(scrollDelay_);
    f.bgColor = BoxBytes(bgColor_);
    return f;
}

void MarqueeDialog::ok() {
    // The undo snapshot is taken before the tag is built, so it is saved whether or not insert
    // accepts the result. The dialog closes only when insert returns true; after a refusal it
    // stays open.
    SaveUndoSnapshot(ctx_, view_);
    if (insert(BuildMarqueeTag(fields()))) accept();
}

void MarqueeDialog::chooseColor() {
    const ColorChoice choice = ChooseColor(ctx_);
    // Cancelling the colour chooser leaves both the box and the swatch as they were. Otherwise the
    // chosen text goes into the box, focus moves there, and the swatch is painted from that same
    // text.
    if (choice.cancelled) return;
    SetBoxBytes(bgColor_, choice.text);
    bgColor_->setFocus();
    swatch_->setColor(HexColorToRGB(choice.text));
}

}  // namespace quillane
