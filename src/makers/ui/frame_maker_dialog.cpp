/*
 * The do-it-yourself frame layout dialog. Four percent scroll bars set two row lines and two
 * column lines, and every change redraws the LayoutPreview from fields(). OK hands the fields to
 * FrameMakerOk along with a callback that opens FramePropertiesDialog. The dialog closes only when
 * FrameMakerOk returns true.
 */
#include "makers/ui/frame_maker_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "builders/ui/image_dialog_base.h"
#include "makers/frames_page.h"
#include "makers/ui/frame_previews.h"
#include "makers/ui/frame_properties_dialog.h"
#include "makers/ui/frame_widgets.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

FrameMakerDialog::FrameMakerDialog(AppContext& ctx, QWidget* parent) : MakerDialog(ctx, parent) {
    setObjectName("FrameMaker");
    setWindowTitle("Frame Maker");

    auto* drawing = new QGroupBox("Use scrollbars to create Frame layout", this);
    preview_ = new LayoutPreview(drawing);
    rowLine1_ = PercentScrollBar("VScroll1", true, drawing);
    rowLine2_ = PercentScrollBar("VScroll2", true, drawing);
    columnLine1_ = PercentScrollBar("HScroll1", false, drawing);
    columnLine2_ = PercentScrollBar("HScroll2", false, drawing);
    // The row bars stand on either side of the preview; the column bars sit one above the other
    // below it.
    auto* g = new QGridLayout(drawing);
    g->addWidget(rowLine1_, 0, 0);
    g->addWidget(preview_, 0, 1);
    g->addWidget(rowLine2_, 0, 2);
    g->addWidget(columnLine1_, 1, 1);
    g->addWidget(columnLine2_, 2, 1);
    // A change to any one bar redraws the whole preview from all four values.
    for (QScrollBar* bar : {rowLine1_, rowLine2_, columnLine1_, columnLine2_})
        connect(bar, &QScrollBar::valueChanged, this, &FrameMakerDialog::updatePreview);

    auto* properties = new QGroupBox("Frame Properties", this);
    border_ = new QCheckBox("Frame Border", properties);
    border_->setObjectName("Check1");
    // The border starts ticked and the spacing box starts empty.
    border_->setChecked(true);
    spacing_ = new QLineEdit(properties);
    spacing_->setObjectName("Text1");
    auto* pf = new QGridLayout(properties);
    pf->addWidget(border_, 0, 0, 1, 2);
    pf->addWidget(NewCaption(properties, "Space between Frames (pixels):", spacing_), 1, 0);
    pf->addWidget(spacing_, 1, 1);

    auto* ok = NewButton(this, "Command2", "&OK");
    auto* cancel = NewButton(this, "Command1", "&Cancel");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &FrameMakerDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(addHelpButton());
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(drawing);
    left->addWidget(properties);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
}

// Bar values are read as ints; the spacing is read as the box's bytes through BoxBytes.
FrameLayoutFields FrameMakerDialog::fields() const {
    FrameLayoutFields f;
    f.rowLine1 = rowLine1_->value();
    f.rowLine2 = rowLine2_->value();
    f.columnLine1 = columnLine1_->value();
    f.columnLine2 = columnLine2_->value();
    f.border = border_->isChecked();
    f.spacing = BoxBytes(spacing_);
    return f;
}

void FrameMakerDialog::updatePreview() { preview_->setLines(fields()); }

// The properties dialog starts from the current fields. Cancelling it gives nullopt, which reaches
// FrameMakerOk through the callback.
std::optional<std::vector<std::string>> FrameMakerDialog::askDefinitions() {
    FramePropertiesDialog dialog(ctx_, fields(), this);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.definitions();
}

void FrameMakerDialog::ok() {
    // The callback ignores the FrameGrid it is passed. On false the dialog stays open with its
    // values intact.
    if (FrameMakerOk(ctx_, fields(), [this](const FrameGrid&) { return askDefinitions(); })) accept();
}

}  // namespace quillane
