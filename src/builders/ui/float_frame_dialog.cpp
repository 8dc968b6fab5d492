/*
 * Builds the Floating Frame dialog: a required group with the source URL, width and height, a box
 * for alternative text, a layout group with spacing, alignment and two check boxes, then OK,
 * Cancel and Help. OK takes an undo snapshot, reads every control into a FloatFields record
 * through fields(), has BuildFloatingFrameTag make the tag and inserts it, closing the dialog only
 * when the insert succeeds. Enter in any of the seven boxes runs that same OK path, because the
 * buttons are side buttons that Enter never presses.
 */
#include "builders/ui/float_frame_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

FloatingFrameDialog::FloatingFrameDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : MultimediaDialogBase(ctx, view, parent) {
    setObjectName("Float");
    setWindowTitle("Floating Frame");

    auto* required = new QGroupBox("Required Frame Properties", this);
    required->setObjectName("Frame2");
    // The favourite URLs without the "http://" item.
    QStringList urls = FavoriteUrlItems(ctx_);
    urls.removeFirst();
    src_ = NewEditableCombo(this, "Combo1", urls);
    width_ = NewTextBox(this, "Text1");
    height_ = NewTextBox(this, "Text2");
    auto* requiredLayout = new QGridLayout(required);
    requiredLayout->addWidget(NewLabel(this, "Label1", "Source URL:"), 0, 0);
    requiredLayout->addWidget(src_, 0, 1);
    requiredLayout->addWidget(NewLabel(this, "Label2", "Width (pixels or %):"), 1, 0);
    requiredLayout->addWidget(width_, 1, 1);
    requiredLayout->addWidget(NewLabel(this, "Label3", "Height (pixels or %):"), 2, 0);
    requiredLayout->addWidget(height_, 2, 1);

    // Made here, after height and before the layout boxes, so that its place in the tab order
    // matches its place in the grid between the two groups.
    altText_ = NewTextBox(this, "Text6");

    auto* layoutFrame = new QGroupBox("Layout", this);
    layoutFrame->setObjectName("Frame1");
    hspace_ = NewTextBox(this, "Text3");
    vspace_ = NewTextBox(this, "Text4");
    align_ = NewEditableCombo(this, "Combo2", {"None", "Left", "Center", "Right", "Top", "Bottom"});
    // Sets the text without choosing an item, so chosen is not emitted and fields() reads "None"
    // unless the user types or picks something else.
    align_->setEditText("None");
    // Both check boxes start ticked, so fields() reports scrolling and frameBorder as true unless
    // the user clears them.
    scrolling_ = NewCheckBox(this, "Check1", "Scroll bars?", true);
    border_ = NewCheckBox(this, "Check2", "Frame Border:", true);
    auto* frameLayout = new QGridLayout(layoutFrame);
    frameLayout->addWidget(NewLabel(this, "Label5", "Horizontal Space (pixels):"), 0, 0);
    frameLayout->addWidget(hspace_, 0, 1);
    frameLayout->addWidget(NewLabel(this, "Label6", "Vertical Space (pixels):"), 1, 0);
    frameLayout->addWidget(vspace_, 1, 1);
    frameLayout->addWidget(NewLabel(this, "Label7", "Alignment:"), 2, 0);
    frameLayout->addWidget(align_, 2, 1);
    frameLayout->addWidget(scrolling_, 3, 0, 1, 2);
    frameLayout->addWidget(border_, 4, 0, 1, 2);

    QLabel* note = NewLabel(this, "Label4", "Only Internet Explorer supports Floating Frames.");
    // Side buttons are never pressed by Enter in a box; the RunOnEnter loop below is what makes
    // Enter run OK.
    QPushButton* ok = NewSideButton(this, "Command2", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command1", "&Cancel");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(required, 0, 0);
    layout->addWidget(NewLabel(this, "Label8", "ALTernative text for non-floating frame browsers:"), 1, 0);
    layout->addWidget(altText_, 2, 0);
    layout->addWidget(layoutFrame, 3, 0);
    layout->addWidget(note, 4, 0);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 5, 0);

    // The casts give the initializer list a single element type; for the two editable combos,
    // RunOnEnter hooks their enterPressed signal.
    for (QWidget* box : {static_cast<QWidget*>(width_), static_cast<QWidget*>(height_),
                         static_cast<QWidget*>(hspace_), static_cast<QWidget*>(vspace_),
                         static_cast<QWidget*>(altText_), static_cast<QWidget*>(src_), static_cast<QWidget*>(align_)})
        RunOnEnter(box, [this] { this->ok(); });
    connect(ok, &QPushButton::clicked, this, &FloatingFrameDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    src_->setFocus();
}

// Every box is read as document bytes through BoxBytes; the alignment is the combo's text as
// typed, not an item index.
FloatFields FloatingFrameDialog::fields() const {
    FloatFields f;
    f.src = BoxBytes(src_);
    f.width = BoxBytes(width_);
    f.height = BoxBytes(height_);
    f.altText = BoxBytes(altText_);
    f.hspace = BoxBytes(hspace_);
    f.vspace = BoxBytes(vspace_);
    f.align = BoxBytes(align_);
    f.scrolling = scrolling_->isChecked();
    f.frameBorder = border_->isChecked();
    return f;
}

// The snapshot is taken before the insert is tried; when insert fails, the dialog stays open so
// the user can correct the fields.
void FloatingFrameDialog::ok() {
    SaveUndoSnapshot(ctx_, view_);
    if (insert(BuildFloatingFrameTag(fields()))) accept();
}

}  // namespace quillane
