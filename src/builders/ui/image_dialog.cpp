/*
 * Builds the Insert Inline Image dialog: a file box with a browse button, alternative text, a
 * low-res file box with its own browse button, five layout boxes, an alignment list with a
 * preview, and a link check box that enables a link-target combo and its browse button. Two pieces
 * of state sit beside the controls: advanced_, computed from the Advanced dialog, and alignValue_,
 * set by an alignment choice or by a tag. ok() passes both, together with fields(), to
 * InsertImageTag. The Advanced dialog is created lazily, only once, and is kept hidden between
 * uses so its fields persist. For Edit Tag, call fillFromTag after construction and before exec.
 */
#include "builders/ui/image_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "builders/browse_for_file.h"
#include "builders/image_align.h"
#include "builders/image_file_filters.h"
#include "builders/ui/advanced_image_dialog.h"
#include "builders/ui/dialog_widgets.h"
#include "builders/ui/image_align_preview.h"
#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

ImageDialog::ImageDialog(AppContext& ctx, DocumentView& view, QWidget* parent)
    : ImageDialogBase(ctx, parent), view_(view) {
    setObjectName("LinkGraph");
    setWindowTitle("Insert Inline Image");

    // Without a caption, the browse button is a folder picture with the tooltip "Browse...".
    const BrowseRow file = NewBrowseRow(this, "GraphText", "SSCommand2");
    file_ = file.box;
    alt_ = NewTextBox(this, "Alt");
    const BrowseRow lowSrc = NewBrowseRow(this, "Text8", "SSCommand3");
    lowSrc_ = lowSrc.box;
    width_ = NewTextBox(this, "Text1");
    height_ = NewTextBox(this, "Text2");
    border_ = NewTextBox(this, "Text3");
    vspace_ = NewTextBox(this, "Text4");
    hspace_ = NewTextBox(this, "Text5");
    QStringList alignItems;
    // The list items are the texts of ImageAlignItems, in order; alignChosen maps a chosen text
    // back to its value.
    for (const ImageAlignItem& item : ImageAlignItems()) alignItems << item.item;
    // The list opens with nothing chosen, so alignValue_ stays empty until the user chooses an
    // item or a tag supplies a value.
    align_ = NewDropDownList(this, "Combo1", alignItems);
    preview_ = new ImageAlignPreview(this);
    link_ = NewCheckBox(this, "SSCheck1", "Link Inline Image to &URL, External image, ImageMap file or Sound file, etc.");
    linkTarget_ = NewEditableCombo(this, "XimageLink", FavoriteUrlItems(ctx_));
    linkTarget_->setEnabled(false);
    browseLink_ = NewBrowseButton(this, "SSCommand4");
    browseLink_->setEnabled(false);

    // Made without a parent; it is owned once it is added to the main layout below.
    auto* top = new QGridLayout;
    top->addWidget(NewLabel(this, "Label1", "Enter filename of Inline Image:"), 0, 0, 1, 2);
    top->addWidget(file_, 1, 0);
    top->addWidget(file.button, 1, 1);

    auto* alternatives = new QGroupBox("Image Alternatives", this);
    alternatives->setObjectName("SSFrame3");
    auto* altLayout = new QGridLayout(alternatives);
    altLayout->addWidget(NewLabel(this, "Label2", "Enter ALTernative text to replace image in text browsers:"), 0, 0, 1, 3);
    altLayout->addWidget(alt_, 1, 0, 1, 3);
    altLayout->addWidget(NewLabel(this, "Label3", "Alternative low-res Image:"), 2, 0);
    altLayout->addWidget(lowSrc_, 2, 1);
    altLayout->addWidget(lowSrc.button, 2, 2);

    auto* layoutFrame = new QGroupBox("Layout", this);
    layoutFrame->setObjectName("SSFrame2");
    auto* sizes = new QGridLayout(layoutFrame);
    const std::pair<const char*, QLineEdit*> layoutBoxes[] = {{"Image Width:", width_},
                                                              {"Image Height:", height_},
                                                              {"Border Width:", border_},
                                                              {"Vertical Space:", vspace_},
                                                              {"Horizontal Space:", hspace_}};
    int row = 0;
    for (const auto& [caption, box] : layoutBoxes) {
        // NewCaption makes the box its buddy, so the caption's access key moves the focus to that
        // box.
        sizes->addWidget(NewCaption(layoutFrame, caption, box), row, 0);
        sizes->addWidget(box, row++, 1);
    }
    sizes->addWidget(NewLabel(this, "Label11", "Align:"), row, 0);
    sizes->addWidget(align_, row++, 1);
    // The loop leaves row at 5, and the alignment row raises it to 6, so the preview spans rows 0
    // to 5 in column 2.
    sizes->addWidget(preview_, 0, 2, row, 1);

    auto* linkFrame = new QGroupBox("Link", this);
    linkFrame->setObjectName("SSFrame1");
    auto* linkLayout = new QGridLayout(linkFrame);
    linkLayout->addWidget(link_, 0, 0, 1, 2);
    linkLayout->addWidget(linkTarget_, 1, 0);
    linkLayout->addWidget(browseLink_, 1, 1);
    // Column 0 stretches so that the link combo takes the spare width and the browse button keeps
    // its size.
    linkLayout->setColumnStretch(0, 1);

    QLabel* note = NewLabel(this, "Label13", "Relative directory names will not be entered until the HTML file is saved.");
    note->setWordWrap(true);

    QPushButton* ok = NewSideButton(this, "LgraphOK", "&OK");
    QPushButton* cancel = NewSideButton(this, "CANCELBUT", "&Cancel");
    QPushButton* advanced = NewSideButton(this, "Command4", "&Advanced...");
    QPushButton* help = addHelpButton();
    QHBoxLayout* buttons = NewButtonRow({ok, cancel, advanced, help});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(alternatives);
    layout->addWidget(layoutFrame);
    layout->addWidget(linkFrame);
    layout->addWidget(note);
    layout->addLayout(buttons);

    // The file box starts with the document's selection; fillFromTag overwrites it when a tag is
    // being edited.
    SetBoxBytes(file_, view_.editor().selText());

    connect(ok, &QPushButton::clicked, this, &ImageDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(advanced, &QPushButton::clicked, this, &ImageDialog::openAdvanced);
    // activated fires only when the user chooses an item, not on setCurrentIndex, so fillFromTag
    // sets alignValue_ and the preview itself.
    connect(align_, &QComboBox::activated, this, &ImageDialog::alignChosen);
    connect(link_, &QCheckBox::toggled, this, &ImageDialog::linkTicked);
    connect(file.button, &QAbstractButton::clicked, this, [this] {
        // The focus returns to the file box whether or not a file was chosen; the low-res button
        // below leaves the focus where it is.
        browseImage(file_);
        file_->setFocus();
    });
    connect(lowSrc.button, &QAbstractButton::clicked, this, [this] { browseImage(lowSrc_); });
    connect(browseLink_, &QAbstractButton::clicked, this, &ImageDialog::browseLinkTarget);
    // Enter runs OK in these boxes; in the low-res box it does nothing.
    for (QWidget* box : {static_cast<QWidget*>(file_), static_cast<QWidget*>(alt_), static_cast<QWidget*>(width_),
                         static_cast<QWidget*>(height_), static_cast<QWidget*>(border_),
                         static_cast<QWidget*>(vspace_), static_cast<QWidget*>(hspace_),
                         static_cast<QWidget*>(linkTarget_)})
        RunOnEnter(box, [this] { this->ok(); });
}

// Order of steps: the alternative text, then the Advanced dialog is loaded and filled, the undo
// snapshot is taken, advanced_ is recomputed from the Advanced fields, and finally the remaining
// boxes are filled.
void ImageDialog::fillFromTag(std::string_view tagText) {
    const ImageTagFields tag = ImageFieldsFromTag(tagText);
    SetBoxBytes(alt_, tag.image.alt);
    AdvancedImageDialog& video = loadAdvanced();
    video.setFields(tag.video);
    SaveUndoSnapshot(ctx_, view_);
    advanced_ = ComputeAdvancedImageAttributes(video.fields());
    SetBoxBytes(width_, tag.image.width);
    SetBoxBytes(height_, tag.image.height);
    SetBoxBytes(file_, tag.image.fileName);
    SetBoxBytes(border_, tag.image.border);
    SetBoxBytes(lowSrc_, tag.image.lowSrc);
    // An empty alignment leaves the list with nothing chosen and alignValue_ unchanged, which is
    // empty on a fresh dialog.
    if (!tag.align.empty()) {
        // The tag's own value is kept as written; the list shows the item of
        // that name when there is one.
        alignValue_ = " ALIGN=" + tag.align;
        const ImageAlignItem* item = AlignItemForValue(tag.align);
        // An unknown value, or an item text the list lacks, gives -1, which clears the choice.
        align_->setCurrentIndex(item ? align_->findText(item->item) : -1);
        preview_->showItem(item);
    }
    SetBoxBytes(vspace_, tag.image.vspace);
    SetBoxBytes(hspace_, tag.image.hspace);
}

LinkGraphFields ImageDialog::fields() const {
    LinkGraphFields f;
    f.fileName = BoxBytes(file_);
    f.alt = BoxBytes(alt_);
    f.lowSrc = BoxBytes(lowSrc_);
    f.width = BoxBytes(width_);
    f.height = BoxBytes(height_);
    f.border = BoxBytes(border_);
    f.vspace = BoxBytes(vspace_);
    f.hspace = BoxBytes(hspace_);
    f.linked = link_->isChecked();
    f.linkTarget = BoxBytes(linkTarget_);
    return f;
}

void ImageDialog::ok() {
    // A refusal shows its message, moves the focus to the named control and leaves the dialog
    // open.
    if (auto refusal = InsertImageTag(ctx_, view_, fields(), advanced_, alignValue_)) {
        refuse(*refusal);
        return;
    }
    accept();
}

AdvancedImageDialog& ImageDialog::loadAdvanced() {
    if (!video_) {
        // Parented to this dialog, so it is deleted along with it; it is hidden until openAdvanced
        // runs it.
        video_ = new AdvancedImageDialog(ctx_, this);
        video_->hide();
    }
    return *video_;
}

void ImageDialog::openAdvanced() {
    AdvancedImageDialog& video = loadAdvanced();
    // The dialog keeps the fields of its last OK (or of the edited tag);
    // Cancel puts them back.
    const VideoFields before = video.fields();
    // On OK, advanced_ is recomputed from the accepted fields; ok() uses whatever advanced_ holds
    // at that moment.
    if (video.exec() == QDialog::Accepted) {
        advanced_ = ComputeAdvancedImageAttributes(video.fields());
    } else {
        video.setFields(before);
    }
}

void ImageDialog::alignChosen(int index) {
    const QString text = align_->itemText(index);
    // A user's choice replaces any value kept from an edited tag.
    alignValue_ = AlignValue(text.toStdString());
    preview_->showItem(FindImageAlignItem(text.toStdString()));
}

void ImageDialog::linkTicked(bool ticked) {
    // Unticking disables the controls but keeps their text; fields() still reads the target, with
    // linked set to false.
    linkTarget_->setEnabled(ticked);
    browseLink_->setEnabled(ticked);
    if (ticked) linkTarget_->setFocus();
}

void ImageDialog::browseImage(QLineEdit* field) {
    // The box changes only when a reference comes back; a cancelled browse leaves its text as it
    // was.
    if (auto reference = BrowseFromImageFolder(ctx_, kImageFilter, 2, true)) SetBoxBytes(field, *reference);
}

void ImageDialog::browseLinkTarget() {
    // The working folder is read before browsing, and it is that folder, not the chosen file's
    // folder, that becomes the last image folder.
    const std::string workingFolder = ctx_.settings.WorkingDirectory;
    BrowsedFile file = BrowseForFile(ctx_, kLinkFilter, 7, workingFolder);
    // A cancelled browse leaves both the link box and the last image folder untouched.
    if (!file.chosen()) return;
    SetBoxBytes(linkTarget_, LinkFileName(file));
    SetLastImageFolder(ctx_, workingFolder);
}

}  // namespace quillane
