/*
 * Builds the Horizontal Rule dialog: size and width boxes, three alignment radio buttons in one
 * group, a No Shading check box, and OK, Cancel and Help. For Edit Tag, setFields loads an
 * existing tag's values; fields() reads the controls back into an HrFields record. ok() takes an
 * undo snapshot, has BuildRuleTag make the HR tag and inserts it, accepting only when the insert
 * succeeds.
 */
#include "builders/ui/horizontal_rule_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/insertion.h"

namespace quillane {

HorizontalRuleDialog::HorizontalRuleDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : MultimediaDialogBase(ctx, view, parent) {
    setObjectName("HRForm");
    setWindowTitle("Horizontal Rule");

    size_ = NewTextBox(this, "Text1");
    width_ = NewTextBox(this, "Text2");

    auto* frame = new QGroupBox("Align", this);
    frame->setObjectName("SSFrame1");
    left_ = new QRadioButton("Left", frame);
    left_->setObjectName("Option1");
    right_ = new QRadioButton("Right", frame);
    right_->setObjectName("Option2");
    center_ = new QRadioButton("Center", frame);
    center_->setObjectName("Option3");
    // A group so that none needs to be chosen at first.
    auto* group = new QButtonGroup(frame);
    for (QRadioButton* b : {left_, right_, center_}) group->addButton(b);
    auto* frameLayout = new QVBoxLayout(frame);
    for (QRadioButton* b : {left_, right_, center_}) frameLayout->addWidget(b);

    // Starts unticked, because NewCheckBox defaults to false.
    noShade_ = NewCheckBox(this, "SSCheck1", "No Shading");

    QPushButton* ok = NewSideButton(this, "Command1", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command2", "&Cancel");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(NewLabel(this, "Label1", "Size:"), 0, 0);
    layout->addWidget(size_, 0, 1);
    layout->addWidget(NewLabel(this, "Label2", "Width:"), 1, 0);
    layout->addWidget(width_, 1, 1);
    // The Align frame spans rows 0 to 2 in column 2, beside the size, width and No Shading rows.
    layout->addWidget(frame, 0, 2, 3, 1);
    layout->addWidget(noShade_, 2, 0, 1, 2);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 3, 0, 1, 3);

    // Only the two text boxes run OK on Enter; the radio buttons and the check box have no Enter
    // action.
    for (QLineEdit* box : {size_, width_}) RunOnEnter(box, [this] { this->ok(); });
    connect(ok, &QPushButton::clicked, this, &HorizontalRuleDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    size_->setFocus();
}

void HorizontalRuleDialog::setFields(const HrFields& f) {
    SetBoxBytes(size_, f.size);
    SetBoxBytes(width_, f.width);
    // No Shading is only ever ticked here, never cleared; on a new dialog it starts unticked, so
    // the result still matches f.noShade.
    if (f.noShade) noShade_->setChecked(true);
    switch (f.align) {
        case RuleAlign::Left: left_->setChecked(true); break;
        case RuleAlign::Right: right_->setChecked(true); break;
        case RuleAlign::Center: center_->setChecked(true); break;
        // None leaves all three radio buttons unchecked, as they are after construction.
        case RuleAlign::None: break;
    }
}

HrFields HorizontalRuleDialog::fields() const {
    HrFields f;
    f.size = BoxBytes(size_);
    f.width = BoxBytes(width_);
    // With no radio button checked, f.align keeps the value HrFields starts with.
    if (left_->isChecked()) f.align = RuleAlign::Left;
    else if (right_->isChecked()) f.align = RuleAlign::Right;
    else if (center_->isChecked()) f.align = RuleAlign::Center;
    f.noShade = noShade_->isChecked();
    return f;
}

void HorizontalRuleDialog::ok() {
    SaveUndoSnapshot(ctx_, view_);
    if (insert(BuildRuleTag(fields()))) accept();
}

}  // namespace quillane
