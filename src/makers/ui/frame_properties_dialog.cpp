/*
 * Collects one FRAME definition for each cell of a frameset layout, one cell at a time. The
 * constructor counts the cells with LayoutGrid and shows a shrunken LayoutPreview of the same
 * lines, starting at frame 1. Each press of the enter button builds a definition from the inputs
 * and appends it. It then either accepts, once the count is reached, or clears the URL and name
 * and moves the corner label and preview highlight to the next cell. Callers read definitions()
 * after the dialog is accepted.
 */
#include "makers/ui/frame_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "builders/ui/image_dialog_base.h"
#include "makers/ui/frame_previews.h"
#include "makers/ui/frame_widgets.h"

namespace quillane {

namespace {

QLineEdit* LineEdit(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QString CornerText(int frame) { return "Frame " + QString::number(frame); }

}  // namespace

FramePropertiesDialog::FramePropertiesDialog(AppContext& ctx, const FrameLayoutFields& layout, QWidget* parent)
    : MakerDialog(ctx, parent), frames_(LayoutGrid(layout).frameCount()) {
    setObjectName("FrameProps");
    setWindowTitle("Frame Properties");

    auto* explanation = FrameNote("Frame cells are numbered from left to right, then top to bottom, as shown "
                                  "------------>",
                                  this);
    numbering_ = new LayoutPreview(this);
    numbering_->setLines(layout);
    numbering_->setCurrentFrame(1);
    numbering_->setObjectName("Picture2");
    // 0.6 of the 300 by 233 hint gives 180 by 140 pixels once QSize rounds.
    numbering_->setFixedSize(numbering_->sizeHint() * 0.6);
    auto* fill = FrameNote("Fill in the boxes below for each frame cell.  The current frame is noted in the lower "
                           "left corner of this dialog box.",
                           this);

    auto* urlFrame = new QGroupBox("URL", this);
    url_ = FrameUrlBox(ctx, "Combo1", urlFrame);
    auto* uf = new QHBoxLayout(urlFrame);
    uf->addWidget(url_, 1);
    uf->addWidget(FrameBrowseButton(ctx, "Browse", url_, urlFrame));

    auto* nameFrame = new QGroupBox("Frame Name", this);
    name_ = LineEdit("Text1", nameFrame);
    auto* nf = new QHBoxLayout(nameFrame);
    nf->addWidget(name_);

    auto* layoutFrame = new QGroupBox("Layout", this);
    scrolling_ = new QComboBox(layoutFrame);
    scrolling_->setObjectName("Combo2");
    scrolling_->addItems({"Auto", "No", "Yes"});
    // No item is selected at first, so a scrolling value is written only after the user picks one.
    scrolling_->setCurrentIndex(-1);
    marginHeight_ = LineEdit("Text4", layoutFrame);
    marginWidth_ = LineEdit("Text3", layoutFrame);
    noResize_ = new QCheckBox("No Resize", layoutFrame);
    noResize_->setObjectName("Check1");
    auto* lf = new QGridLayout(layoutFrame);
    lf->addWidget(NewCaption(layoutFrame, "Scrollbars:", scrolling_), 0, 0);
    lf->addWidget(scrolling_, 0, 1);
    lf->addWidget(NewCaption(layoutFrame, "Margin Height:", marginHeight_), 1, 0);
    lf->addWidget(marginHeight_, 1, 1);
    lf->addWidget(NewCaption(layoutFrame, "Margin Width:", marginWidth_), 2, 0);
    lf->addWidget(marginWidth_, 2, 1);
    lf->addWidget(noResize_, 3, 0, 1, 2);

    corner_ = new QLabel(CornerText(1), this);
    corner_->setObjectName("Label5");
    QFont bold = corner_->font();
    bold.setBold(true);
    corner_->setFont(bold);
    auto* enter = NewButton(this, "Command1", "Enter Frame Properties");
    auto* cancel = NewButton(this, "Command2", "&Cancel");
    // Enter is the default button, and the URL box passes Enter on to the default button, so
    // Return in the URL box enters the frame.
    enter->setDefault(true);
    connect(enter, &QPushButton::clicked, this, &FramePropertiesDialog::enterFrame);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* head = new QGridLayout;
    head->addWidget(explanation, 0, 0);
    head->addWidget(numbering_, 0, 1, 2, 1);
    head->addWidget(fill, 1, 0);
    head->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(corner_);
    buttons->addStretch(1);
    buttons->addWidget(addHelpButton());
    buttons->addWidget(enter);
    buttons->addWidget(cancel);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(head);
    layoutBox->addWidget(urlFrame);
    layoutBox->addWidget(nameFrame);
    layoutBox->addWidget(layoutFrame);
    layoutBox->addLayout(buttons);

    url_->setFocus();
}

void FramePropertiesDialog::enterFrame() {
    FrameDefinitionFields fields;
    fields.url = BoxBytes(url_);
    fields.name = BoxBytes(name_);
    // An index of -1 leaves scrolling unset in the fields.
    if (scrolling_->currentIndex() >= 0) fields.scrolling = scrolling_->currentText().toStdString();
    fields.marginHeight = BoxBytes(marginHeight_);
    fields.marginWidth = BoxBytes(marginWidth_);
    fields.noResize = noResize_->isChecked();
    definitions_.push_back(BuildFrameDefinition(fields));
    // Accept once the definition count reaches the cell count. Otherwise frame() is now one past
    // the entered count, so it names the next cell.
    if (static_cast<int>(definitions_.size()) >= frames_) {
        accept();
        return;
    }
    // The layout inputs stay as they are for the next frame.
    SetBoxBytes(url_, {});
    SetBoxBytes(name_, {});
    // frame() already counts the new definition, so after the first entry the label reads "Frame
    // 2".
    corner_->setText(CornerText(frame()));
    numbering_->setCurrentFrame(frame());
    url_->setFocus();
}

}  // namespace quillane
